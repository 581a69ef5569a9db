/*
 * Turns PrintSettings into the settings file's text and back. compose writes a fixed sequence of
 * lines: numeric boxes by their normalised value, flags as one of two words, the title cut at its
 * first line break, and the two multi-line texts as sections. write hands that text to TextFile.
 * parse walks the lines with a small state machine: a section line starts collecting until a line
 * beginning with ":end", any other line goes to the first key rule it starts with, and a refused
 * value stops the walk. read checks the name, reads the lines, drops a cut-short last line and
 * parses the rest over the current settings.
 */
#include "core/print/PrintSettingsFile.h"

#include "core/print/NumericText.h"

#include <QStringView>

#include <functional>

namespace {

const QString lineEnd = QStringLiteral("\r\n");
const QString sectionEnd = QStringLiteral(":end");
const QString freeTextSectionLine = QStringLiteral("フリーテキスト=");
const QString fixedStringsSectionLine = QStringLiteral("定型文字列=");

QString flag(bool on)
{
    return on ? QStringLiteral("出力") : QStringLiteral("なし");
}

// Any text other than the two flag words gives nullopt.
std::optional<bool> flagFromText(QStringView text)
{
    if (text == u"出力")
        return true;
    if (text == u"なし")
        return false;
    return std::nullopt;
}

// Boxes are written by their value, so "007" is written as "7" and "abc" as "0".
QString numberText(const QString &boxText)
{
    return NumericText::normalised(boxText);
}

// A line break would let the rest of the title be read back as a setting of its own.
QString firstLine(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n')
            return text.left(i);
    }
    return text;
}

enum class Section
{
    None,
    FreeText,
    FixedStrings
};

// What a line outside a section does: it either applies or names a value the dialog cannot take.
enum class Applied
{
    Done,
    Refused
};

// Only text whose number lies beyond the range of a double is refused. Anything else is stored by
// its value, so "007" is stored as "7" and "abc" as "0".
Applied setBox(QString &box, QStringView rest)
{
    const std::optional<double> value = NumericText::parse(rest);
    if (!value)
        return Applied::Refused;
    box = NumericText::decimalText(*value);
    return Applied::Done;
}

// The rounded value, when it lies within first to last.
Applied setIndex(int &index, QStringView rest, int first, int last)
{
    const std::optional<double> value = NumericText::parse(rest);
    if (!value)
        return Applied::Refused;
    // A paper size of "2.5" rounds to 2 and applies. A size of "4.6" rounds to 5, past the last
    // index 4, and is refused, which stops the whole read.
    const double rounded = NumericText::roundHalfEven(*value);
    if (rounded < first || rounded > last)
        return Applied::Refused;
    index = int(rounded);
    return Applied::Done;
}

Applied setFlag(bool &on, QStringView rest)
{
    // An unknown flag word leaves the flag unchanged and is never refused.
    if (const std::optional<bool> value = flagFromText(rest))
        on = *value;
    return Applied::Done;
}

struct KeyRule
{
    QString key;
    std::function<Applied(PrintSettings &, QStringView)> apply;
};

const QList<KeyRule> &keyRules()
{
    using S = PrintSettings;
    // Built once on first use. Keys ending in "：" carry a flag word and keys ending in "=" carry a
    // value, so the title's flag line and text line differ only in that character.
    static const QList<KeyRule> rules = {
        {QStringLiteral("用紙サイズ="),
         [](S &s, QStringView rest) {
             return setIndex(s.paperSize, rest, 0, S::paperSizeCount - 1);
         }},
        {QStringLiteral("上部="), [](S &s, QStringView rest) { return setBox(s.topMargin, rest); }},
        {QStringLiteral("左右部="), [](S &s, QStringView rest) { return setBox(s.margin, rest); }},
        {QStringLiteral("部数="), [](S &s, QStringView rest) { return setBox(s.copies, rest); }},
        {QStringLiteral("文字サイズ="),
         [](S &s, QStringView rest) {
             // An unknown size text leaves the size unchanged without refusing.
             if (const std::optional<S::CharacterSize> size = S::characterSizeFromText(rest))
                 s.characterSize = *size;
             return Applied::Done;
         }},
        {QStringLiteral("黒濃度="),
         [](S &s, QStringView rest) {
             return setIndex(s.blackDensity, rest, 0, S::maxBlackDensity);
         }},
        {QStringLiteral("タイトル："),
         [](S &s, QStringView rest) { return setFlag(s.titleOn, rest); }},
        {QStringLiteral("タイトル="),
         [](S &s, QStringView rest) {
             // The title is the whole rest of the line, taken without parsing.
             s.title = rest.toString();
             return Applied::Done;
         }},
        {QStringLiteral("日付："), [](S &s, QStringView rest) { return setFlag(s.dateOn, rest); }},
        {QStringLiteral("フリーテキスト："),
         [](S &s, QStringView rest) { return setFlag(s.freeTextOn, rest); }},
        {QStringLiteral("罫線："), [](S &s, QStringView rest) { return setFlag(s.rulesOn, rest); }},
        {QStringLiteral("チェック欄："),
         [](S &s, QStringView rest) { return setFlag(s.checkColumnOn, rest); }},
        {QStringLiteral("定型文字列："),
         [](S &s, QStringView rest) { return setFlag(s.fixedStringsOn, rest); }},
        {QStringLiteral("行間隔="),
         [](S &s, QStringView rest) {
             return setIndex(s.lineSpacing, rest, 0, S::lineSpacingCount - 1);
         }},
        {QStringLiteral("予備出力="),
         [](S &s, QStringView rest) { return setBox(s.spareRows, rest); }},
    };
    return rules;
}

} // namespace

namespace PrintSettingsFile {

QString compose(const PrintSettings &settings)
{
    // Each multi-line text sits between its section line and ":end". Its CR LF breaks become
    // separate file lines, which parse joins back with CR LF.
    const QStringList lines = {
        QStringLiteral("用紙サイズ=") + QString::number(settings.paperSize),
        QStringLiteral("上部=") + numberText(settings.topMargin),
        QStringLiteral("左右部=") + numberText(settings.margin),
        QStringLiteral("部数=") + numberText(settings.copies),
        QStringLiteral("文字サイズ=") + PrintSettings::characterSizeText(settings.characterSize),
        QStringLiteral("黒濃度=") + QString::number(settings.blackDensity),
        QStringLiteral("タイトル：") + flag(settings.titleOn),
        QStringLiteral("タイトル=") + firstLine(settings.title),
        QStringLiteral("日付：") + flag(settings.dateOn),
        QStringLiteral("フリーテキスト：") + flag(settings.freeTextOn),
        freeTextSectionLine,
        settings.freeText,
        sectionEnd,
        QStringLiteral("罫線：") + flag(settings.rulesOn),
        QStringLiteral("チェック欄：") + flag(settings.checkColumnOn),
        QStringLiteral("定型文字列：") + flag(settings.fixedStringsOn),
        fixedStringsSectionLine,
        settings.fixedStrings,
        sectionEnd,
        QStringLiteral("行間隔=") + QString::number(settings.lineSpacing),
        QStringLiteral("予備出力=") + numberText(settings.spareRows),
    };
    // Appending a line end after the join gives every line, the last one included, its CR LF.
    return lines.join(lineEnd) + lineEnd;
}

FileResult<> write(const QString &path, const PrintSettings &settings)
{
    const TextFile::Written written =
        TextFile::write(path, compose(settings), QStringLiteral("印刷設定ファイル"));
    return written.ok() ? FileResult<>::success() : FileResult<>::failure(written.reason());
}

bool isReadableName(const QString &path)
{
    // The last four characters are compared after lowering their case, so "a.TXT" passes. A path
    // shorter than four characters is compared whole and fails.
    return path.right(4).toLower() == QStringLiteral(".txt");
}

ParseResult parse(const QStringList &lines, const PrintSettings &current)
{
    // The result starts from the current settings so that a setting with no line keeps its value.
    ParseResult result{current, std::nullopt};
    PrintSettings &settings = result.settings;
    Section section = Section::None;
    QString collected;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // A line beginning with ":end" closes whatever section is open. Outside a section it only
        // clears the collected text.
        if (line.startsWith(sectionEnd)) {
            if (section == Section::FreeText)
                settings.freeText = collected;
            else if (section == Section::FixedStrings)
                settings.fixedStrings = collected;
            section = Section::None;
            collected.clear();
            continue;
        }
        if (section != Section::None) {
            // Empty lines before the first text of a section are lost.
            collected = collected.isEmpty() ? line : collected + lineEnd + line;
            continue;
        }
        // Section lines must match whole. A section line with more text after it matches no key
        // either and is skipped, like every unknown line.
        if (line == freeTextSectionLine) {
            section = Section::FreeText;
            continue;
        }
        if (line == fixedStringsSectionLine) {
            section = Section::FixedStrings;
            continue;
        }
        // The first key the line begins with applies the line. A refused value records the line's
        // index and returns at once with only the lines before it applied.
        for (const KeyRule &rule : keyRules()) {
            if (!line.startsWith(rule.key))
                continue;
            if (rule.apply(settings, QStringView(line).sliced(rule.key.size())) ==
                Applied::Refused) {
                result.stoppedAtLine = i;
                return result;
            }
            break;
        }
    }
    // A section still open when the lines run out leaves its setting unchanged.
    return result;
}

ReadResult read(const QString &path, const PrintSettings &current)
{
    ReadResult result;
    // Set first so that the early returns hand back the current settings untouched.
    result.settings = current;
    if (!isReadableName(path)) {
        result.outcome = ReadResult::Outcome::NameRefused;
        return result;
    }
    TextFile::ReadResult file = TextFile::readLines(path);
    if (!file.opened) {
        result.outcome = ReadResult::Outcome::NotOpened;
        return result;
    }
    // A read error may have cut the last line short; its value would be wrong.
    if (!file.complete && !file.lines.isEmpty())
        file.lines.removeLast();

    const ParseResult parsed = parse(file.lines, current);
    result.settings = parsed.settings;
    result.stoppedAtLine = parsed.stoppedAtLine;
    // After a cut-short last line is dropped, the stop index equals the line count. If 10 lines
    // were read and the last one was cut, 9 remain, so the stop is at index 9.
    if (!file.complete && !result.stoppedAtLine)
        result.stoppedAtLine = file.lines.size();
    result.outcome =
        result.stoppedAtLine ? ReadResult::Outcome::Stopped : ReadResult::Outcome::Read;
    return result;
}

} // namespace PrintSettingsFile
