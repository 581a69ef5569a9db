// The print settings file reader: any file gives settings the dialog can hold, and those
// settings, written to a file and read again, come back the same wherever code page 932 can hold
// their text.
#include "FuzzCheck.h"

#include "core/lists/TextFileCodec.h"
#include "core/print/NumericText.h"
#include "core/print/PrintSettingsFile.h"

namespace {

PrintSettings current()
{
    return PrintSettings::initial(QStringLiteral("/home/user/yotei.txt"), QDate(2024, 2, 29));
}

// Writing stores the code page 932 forms of look-alike characters; those are what come back.
PrintSettings asStored(PrintSettings settings)
{
    for (QString *text : {&settings.title, &settings.freeText, &settings.fixedStrings})
        *text = TextFileCodec::mapLookAlikes(*text);
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = TextFileCodec::decodeLines(FuzzCheck::bytes(data, size));
    const PrintSettingsFile::ParseResult parsed = PrintSettingsFile::parse(lines, current());
    const PrintSettings &read = parsed.settings;
    if (parsed.stoppedAtLine)
        FUZZ_CHECK(*parsed.stoppedAtLine >= 0 && *parsed.stoppedAtLine < lines.size());
    FUZZ_CHECK(read.paperSize >= 0 && read.paperSize < PrintSettings::paperSizeCount);
    FUZZ_CHECK(read.lineSpacing >= 0 && read.lineSpacing < PrintSettings::lineSpacingCount);
    FUZZ_CHECK(read.blackDensity >= 0 && read.blackDensity <= PrintSettings::maxBlackDensity);
    for (const QString &box : {read.topMargin, read.margin, read.copies, read.spareRows})
        FUZZ_CHECK(NumericText::parse(box).has_value());
    FUZZ_CHECK(read.year == current().year && read.month == current().month &&
               read.day == current().day);

    const TextFileCodec::EncodeResult encoded =
        TextFileCodec::encode(PrintSettingsFile::compose(read));
    if (!encoded.ok)
        return 0;
    // Read over settings that differ in every stored value, so that a value the file does not
    // carry shows.
    PrintSettings other = read;
    other.titleOn = !read.titleOn;
    other.title += QLatin1Char('x');
    other.dateOn = !read.dateOn;
    other.freeTextOn = !read.freeTextOn;
    other.freeText += QLatin1Char('x');
    other.paperSize = (read.paperSize + 1) % PrintSettings::paperSizeCount;
    other.topMargin += QLatin1Char('1');
    other.margin += QLatin1Char('1');
    other.copies += QLatin1Char('1');
    other.characterSize = read.characterSize == PrintSettings::CharacterSize::Small
                              ? PrintSettings::CharacterSize::Large
                              : PrintSettings::CharacterSize::Small;
    other.blackDensity = (read.blackDensity + 1) % (PrintSettings::maxBlackDensity + 1);
    other.rulesOn = !read.rulesOn;
    other.checkColumnOn = !read.checkColumnOn;
    other.fixedStringsOn = !read.fixedStringsOn;
    other.fixedStrings += QLatin1Char('x');
    other.lineSpacing = (read.lineSpacing + 1) % PrintSettings::lineSpacingCount;
    other.spareRows += QLatin1Char('1');
    const PrintSettingsFile::ParseResult again =
        PrintSettingsFile::parse(TextFileCodec::decodeLines(encoded.bytes), other);
    FUZZ_CHECK(!again.stoppedAtLine);
    const PrintSettings expected = asStored(read);
    if (again.settings != expected) {
        FuzzCheck::dump("title", expected.title);
        FuzzCheck::dump("read back", again.settings.title);
        FuzzCheck::dump("free text", expected.freeText);
        FuzzCheck::dump("read back", again.settings.freeText);
        FuzzCheck::dump("fixed strings", expected.fixedStrings);
        FuzzCheck::dump("read back", again.settings.fixedStrings);
        FuzzCheck::dump("top margin", expected.topMargin);
        FuzzCheck::dump("read back", again.settings.topMargin);
    }
    FUZZ_CHECK(again.settings == expected);
    return 0;
}
