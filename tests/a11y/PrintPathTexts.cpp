// Prints what the path window's accessibility tree must show, one object a
// line: object name, accessible name and description, separated by tabs.
#include <iostream>

#include "solution_path/PathTexts.h"

int main() {
    using namespace marvik::path_texts;
    std::cout << "pathList\t" << listName << '\t' << listDescription << '\n';
    std::cout << "pathStatus\t" << statusName << "\t\n";
    std::cout << "advanceButton\t" << advanceName << '\t' << advanceDescription << '\n';
    std::cout << "copyPathButton\t" << copyName << '\t' << copyDescription << '\n';
    std::cout << "closePathButton\t" << closeName << '\t' << closeDescription << '\n';
}
