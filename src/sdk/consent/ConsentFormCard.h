#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace sdk {

// How the consent form behaves once open.
struct ConsentFormContent {
    bool answersByItself = true;  // headless: nobody is there to tap it
    bool accepts = false;         // the answer it gives by itself
    double answerSeconds = 1.0;   // real seconds after it opened
};

// The consent stand-in's form: a panel on a persistent canvas above the game's screens and the
// ad cards, asking whether ads may be personalised, with an accept and a decline button. It
// counts in real time and answers once.
class ConsentFormCard : public engine::Component {
  public:
    static constexpr int kSortOrder = 31000;
    static constexpr const char* kAcceptButton = "ConsentAcceptButton";
    static constexpr const char* kDeclineButton = "ConsentDeclineButton";

    using Answered = std::function<void(bool accepted)>;
    static ConsentFormCard& open(engine::Runtime& runtime, ConsentFormContent content, Answered onAnswered);

    void onFrame() override;
    void accept() { answer(true); }
    void decline() { answer(false); }
    bool answered() const { return answered_; }

  private:
    void build();
    void answer(bool accepted);

    ConsentFormContent content_;
    Answered onAnswered_;
    double openedAt_ = 0.0;
    bool answered_ = false;
};

}  // namespace sdk
