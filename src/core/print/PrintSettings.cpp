/*
 * Builds a fresh dialog's settings and maps the line spacing and character size choices to and
 * from their list texts.
 */
#include "core/print/PrintSettings.h"

PrintSettings PrintSettings::initial(const QString &title, const QDate &today)
{
    PrintSettings settings;
    settings.title = title;
    // QString::number writes no leading zeros, so the boxes open with the plain values of the
    // date.
    settings.year = QString::number(today.year());
    settings.month = QString::number(today.month());
    settings.day = QString::number(today.day());
    return settings;
}

QString PrintSettings::defaultFixedStrings()
{
    return QStringLiteral("　　　時　　　分　～　　　　時　　　分\r\n\r\n備考：");
}

QStringList PrintSettings::lineSpacingLabels()
{
    return {QStringLiteral("(なし)"), QStringLiteral("1行"), QStringLiteral("3行"),
            QStringLiteral("5行")};
}

QString PrintSettings::characterSizeText(CharacterSize size)
{
    switch (size) {
    case CharacterSize::Small:
        return QStringLiteral("小");
    case CharacterSize::Medium:
        return QStringLiteral("中");
    case CharacterSize::Large:
        return QStringLiteral("大");
    }
    // An enum value outside the three falls back to the Medium text.
    return QStringLiteral("中");
}

// Compares against the same texts that characterSizeText gives, so its output reads back to the
// same size; any other text gives nullopt.
std::optional<PrintSettings::CharacterSize> PrintSettings::characterSizeFromText(QStringView text)
{
    for (const CharacterSize size :
         {CharacterSize::Small, CharacterSize::Medium, CharacterSize::Large}) {
        if (text == characterSizeText(size))
            return size;
    }
    return std::nullopt;
}
