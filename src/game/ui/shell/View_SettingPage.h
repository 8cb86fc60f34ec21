#pragma once

#include "vantor/pages/UI_Page.h"

class View_SettingPage : public Vantor::UI_Page {};  // PENDING
