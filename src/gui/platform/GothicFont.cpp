#include "gui/platform/GothicFont.h"

#include <QStringList>

QFont GothicFont(double pointSize, bool bold)
{
    QFont font;
    // Faces that give every character a glyph of its own come before those that share one glyph
    // between, say, 月 and the radical ⽉, or ～ and 〜: a PDF gives its text back by glyph, so a
    // printed page set in a sharing face cannot be searched for what it says.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("BIZ UDPGothic"), QStringLiteral("VL PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("TakaoPGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
