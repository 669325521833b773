// Prints what marvik's accessibility tree must show, one object a line:
// object name, accessible name and description, separated by tabs.
#include <iostream>

#include "hints/ButtonTexts.h"

int main() {
    using namespace marvik;
    for (const ButtonText& text : buttonTexts) {
        if (!text.description.empty()) {
            std::cout << text.objectName << '\t' << AccessibleName(text) << '\t' << text.description
                      << '\n';
        }
    }
    std::cout << "board\t" << boardName << '\t' << boardDescription << '\n';
    std::cout << "palette\t" << paletteName << '\t' << paletteDescription << '\n';
}
