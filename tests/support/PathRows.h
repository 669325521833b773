// The rows of the path window's list as lines: a step's number, button and
// change as "3. 複合1（…） r4c1 r4c7: 3 9 を除外", the end's row as it is.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> PathRows(const QTreeWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list.topLevelItem(i);
        lines.push_back((row->text(1).isEmpty()
                             ? row->text(0)
                             : row->text(0) + ". " + row->text(1) + " " + row->text(2))
                            .toStdString());
    }
    return lines;
}

}  // namespace test_support
