// The Japanese proportional Gothic of marvik's window.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace marvik {

// The font at its size in points; where "ＭＳ Ｐゴシック" is missing (any
// Linux desktop), IPA P Gothic stands in for it.
inline QFont GothicFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(points);
    return font;
}

inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace marvik
