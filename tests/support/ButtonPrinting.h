// Buttons in test messages: by number, as the window's table numbers them.
#pragma once

#include <ostream>

#include "board/Button.h"

namespace marvik {

inline std::ostream& operator<<(std::ostream& out, Button button) {
    return out << "button " << NumberOf(button);
}

}  // namespace marvik
