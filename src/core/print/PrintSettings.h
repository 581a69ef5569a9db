#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Every value the print settings dialog holds. The boxes that take numbers keep their text as
// typed or loaded; NumericText reads it. Multi-line texts separate their lines with CR LF.
struct PrintSettings
{
    enum class CharacterSize
    {
        Small,
        Medium,
        Large
    };

    static constexpr int paperSizeCount = 5;
    static constexpr int lineSpacingCount = 4;
    static constexpr int maxBlackDensity = 255;

    bool titleOn = true;
    QString title;
    // The date is set from the clock whenever the dialog opens and is never stored.
    bool dateOn = true;
    QString year;
    QString month;
    QString day;
    bool freeTextOn = false;
    QString freeText;

    // Index into PaperSizes::all(): 0 "A3" to 4 "B5".
    int paperSize = 1;
    // Twips; the left and right margin applies to both sides.
    QString topMargin = QStringLiteral("300");
    QString margin = QStringLiteral("0");
    QString copies = QStringLiteral("1");
    CharacterSize characterSize = CharacterSize::Medium;
    // 255 prints black, 0 white.
    int blackDensity = maxBlackDensity;

    bool rulesOn = true;
    bool checkColumnOn = true;
    bool fixedStringsOn = true;
    QString fixedStrings = defaultFixedStrings();
    // Index into lineSpacingLabels(); extra spacing applies only while the fixed strings are off.
    int lineSpacing = 0;
    QString spareRows = QStringLiteral("0");

    // The settings a fresh dialog opens with: the list's path as title and today's date.
    static PrintSettings initial(const QString &title, const QDate &today);

    // A time-range line, an empty line and a remarks label.
    static QString defaultFixedStrings();

    // "(なし)", "1行", "3行", "5行"
    static QStringList lineSpacingLabels();

    // "小", "中", "大"
    static QString characterSizeText(CharacterSize size);
    static std::optional<CharacterSize> characterSizeFromText(QStringView text);

    friend bool operator==(const PrintSettings &, const PrintSettings &) = default;
};
