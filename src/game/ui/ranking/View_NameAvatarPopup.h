#pragma once

#include "vantor/pages/UI_Page.h"

class View_NameAvatarPopup : public Vantor::UI_Page {};  // PENDING
