/*
 * Loads the looks of the tutorial hints, the settings links and the splash animation, each from
 * its own JSON file. Every loader fills a struct field by field and checks values as it goes, so a
 * bad one is reported against its own field. Only the splash loader needs sprites, and it looks
 * them up in the shared library, which must be filled beforehand.
 */
#include <cmath>

#include "engine/data/JsonReader.h"
#include "engine/platform/Application.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/GameAssets.h"

namespace velmora {

using engine::JsonReader;

namespace {

constexpr float kCanvasWidth = 1080.0f, kCanvasHeight = 1920.0f;

std::string sprite(const JsonReader& obj, const std::string& key) {
    const std::string name = obj.text(key);
    if (!engine::SpriteLibrary::shared().find(name))
        obj.at(key).fail("no sprite named \"" + name + "\" in sprites.json");
    return name;
}

// A point of the reference canvas, measured from its bottom centre.
glm::vec2 canvasPoint(const JsonReader& obj, const std::string& key) {
    const JsonReader r = obj.at(key);
    const glm::vec2 p = r.asVec2();
    // x runs from -540 to 540 and y from 0 to 1920, edges included: (540, 0) passes and (541, 0)
    // fails.
    if (std::abs(p.x) > kCanvasWidth / 2.0f || p.y < 0.0f || p.y > kCanvasHeight) r.fail("point lies off the screen");
    return p;
}

std::string nonEmptyText(const JsonReader& obj, const std::string& key) {
    std::string t = obj.text(key);
    // Fails on the field's own reader so that the message can point at the key.
    if (t.empty()) obj.at(key).fail("must not be empty");
    return t;
}

}  // namespace

TutorialLook GameAssets::loadTutorialLook(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    TutorialLook look;
    // Read before shootText, which may copy it. A shootText that is present but empty fails rather
    // than falling back.
    look.swipeText = nonEmptyText(doc, "swipeText");
    // A file from before shots had their own text says the one text for both.
    look.shootText = doc.has("shootText") ? nonEmptyText(doc, "shootText") : look.swipeText;
    look.dragText = nonEmptyText(doc, "dragText");
    look.handRest = canvasPoint(doc, "handRest");
    look.dragHandAt = canvasPoint(doc, "dragHandAt");
    // At most 540, half the canvas width, since the sway is measured to each side.
    look.dragSway = static_cast<float>(doc.number("dragSway", 0.0, kCanvasWidth / 2.0f));
    // The struct's own default is passed in as the fallback value.
    look.goalPoint = doc.vec3("goalPoint", look.goalPoint);
    return look;
}

std::vector<SettingsLink> GameAssets::loadSettingsLinks(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    std::vector<SettingsLink> out;
    // An empty list is accepted and gives an empty result; otherwise the links keep their file
    // order.
    for (const JsonReader& l : doc.items("links")) {
        SettingsLink link;
        link.name = nonEmptyText(l, "name");
        link.caption = nonEmptyText(l, "caption");
        link.url = l.text("url");
        if (!engine::Application::isWebUrl(link.url)) l.at("url").fail("expected an http or https address");
        out.push_back(link);
    }
    return out;
}

SplashLook GameAssets::loadSplashLook(const std::filesystem::path& file) {
    const JsonReader doc(JsonReader::parseFile(file), file.string());
    SplashLook look;
    look.backdrop = doc.color("backdrop");
    look.footer = doc.text("footer", "");
    const auto logos = doc.items("logos");
    // Six is a minimum: further logos are accepted and kept, in file order.
    if (logos.size() < 6) doc.at("logos").fail("six logos are needed: three that move, three that fade in");
    for (const JsonReader& l : logos) {
        SplashLogo logo;
        logo.sprite = sprite(l, "sprite");
        logo.caption = l.text("caption", "");
        logo.captionSize = static_cast<float>(l.number("captionSize", 64.0, 8.0, 400.0));
        const JsonReader anchor = l.at("anchor");
        logo.anchor = anchor.asVec2();
        // Both ends are allowed, so 0 and 1 pass while 1.2 fails.
        if (logo.anchor.x < 0 || logo.anchor.x > 1 || logo.anchor.y < 0 || logo.anchor.y > 1)
            anchor.fail("anchors run from 0 to 1");
        // No range check here, unlike canvasPoint, so a logo may start outside the canvas.
        logo.position = l.at("position").asVec2();
        const JsonReader size = l.at("size");
        logo.size = size.asVec2();
        // Zero is refused as well as negative sizes, on either axis.
        if (logo.size.x <= 0 || logo.size.y <= 0) size.fail("sizes must be positive");
        logo.colour = l.color("color", logo.colour);
        logo.scale = static_cast<float>(l.number("scale", 1.0, 0.0, 10.0));
        look.logos.push_back(logo);
    }
    return look;
}

}  // namespace velmora
