#pragma once
#include "engine/core/Component.h"

// Stands ready for an analytics service this game does not connect: it does nothing.
class TavixFacebookAnalyticsManager : public engine::Component {};
