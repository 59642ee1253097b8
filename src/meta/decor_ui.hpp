// The decor screen: the home room's places, each with its catalogue of items to buy, unlock or put up.
#pragma once
#include "core/ui_base.hpp"

class DecorUI : public UIBase {};
