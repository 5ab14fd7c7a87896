/*
 * Turns the bytes of a menu file into a MenuDefinition and back. Reading walks the lines once from
 * the top and hands them to small helpers, which change a field only when its line exists and its
 * value converts and is in range. Writing sends the fields through one builder that encodes them
 * and remembers the first failure. No line carries a name, so the order of the calls is the file
 * format, and parseMenuDefinition and buildMenuFile must change together.
 */
#include "core/menu_file.h"

#include "core/application_titles.h"
#include "core/file_names.h"
#include "core/number_text.h"
#include "core/utf8_text.h"
#include "core/windows1252.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {
namespace {

// Splits the file into lines. Lines end with CR LF; a lone CR or LF also ends
// a line, so that a hand-edited file reads as it looks. A final line end does
// not start another (empty) line.
class LineSource {
  public:
    // Only a view is kept, so the bytes must outlive the source.
    explicit LineSource(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // The next line in raw bytes; empty at the end of the file.
    std::string_view nextRaw() {
        // Asking again after the end leaves the number at the last real line.
        if (!atEnd())
            ++m_number;
        const std::size_t start = m_pos;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n')
            ++m_pos;
        const std::string_view line = m_bytes.substr(start, m_pos - start);
        if (m_pos < m_bytes.size()) {
            // A CR LF pair is one line end. Taken as two, "a\r\nb" would give an empty line
            // between a and b, and the fields after it would shift.
            if (m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n')
                m_pos += 2;
            else
                ++m_pos;
        }
        return line;
    }

    // Nothing means that the file has ended, while an empty line gives an empty string. The text
    // fields need the difference: an empty line clears them, a missing one leaves them alone.
    std::optional<std::string> next() {
        if (atEnd())
            return std::nullopt;
        return windows1252ToUtf8(nextRaw());
    }

    // The same, noting in `where` the line's number (0 at the end of the file).
    std::optional<std::string> next(int& where) {
        std::optional<std::string> line = next();
        where = line ? m_number : 0;
        return line;
    }

    // The number of the line last taken, counting from 1.
    int number() const { return m_number; }

  private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    int m_number = 0;
};

// Integer fields: rounded, 16 bits with sign, then the editor's own range.
void readInteger(const std::optional<std::string>& line, int& field, bool halfEven, int lowest,
                 int highest) {
    if (!line)
        return;
    const auto number = parseNumber(*line);
    if (!number)
        return;
    // The range is tested after rounding. A window position of "4.9" becomes 4 and is accepted,
    // while "-0.5" becomes -1 and is refused.
    const auto value = halfEven ? roundHalfEven16(*number) : roundDown16(*number);
    if (value && *value >= lowest && *value <= highest)
        field = *value;
}

// Positions are single-precision numbers in the editor's windows, and the
// editor writes the first button's position back in single precision; a value
// beyond that range does not convert, so a file that was opened can always be
// saved again.
std::optional<double> parsePosition(const std::optional<std::string>& line) {
    if (!line)
        return std::nullopt;
    const auto number = parseNumber(*line);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return number;
}

void readWholePixels(const std::optional<std::string>& line, double& field) {
    // Rounds towards minus infinity, so -2.5 becomes -3.
    if (const auto number = parsePosition(line))
        field = std::floor(*number);
}

void readExactPixels(const std::optional<std::string>& line, double& field) {
    if (const auto number = parsePosition(line))
        field = *number;
}

void readSingle(const std::optional<std::string>& line, float& field) {
    if (!line)
        return;
    const auto number = parseNumber(*line);
    // The test must come before the cast, because converting a double beyond the range of float is
    // undefined.
    if (number && std::fabs(*number) <= std::numeric_limits<float>::max())
        field = static_cast<float>(*number);
}

void readBoolean(const std::optional<std::string>& line, bool& field) {
    if (!line)
        return;
    if (const auto value = parseBoolean(*line))
        field = *value;
}

void readText(std::optional<std::string>&& line, std::string& field) {
    if (line)
        field = std::move(*line);
}

// In files of these versions the line after the animation style is already the first button's
// caption.
bool isOldVersionWithoutLine29(const std::string& version) {
    return version == "4.1.0" || version == "4.1.1";
}

// Reads records of five lines until an empty caption, the last slot or the end of the file. The
// count can be lower than the number of slots filled, as the end of the file shows below.
void readButtons(LineSource& lines, MenuDefinition& definition, MenuFileLines& at, int& count) {
    int k = 0;
    while (!lines.atEnd()) {
        // Tested before a caption is taken, so whatever follows the twentieth record is left for
        // firstUnreadLine.
        if (k == kButtonSlots) {
            // More records than slots: the menu keeps the first twenty.
            count = k;
            return;
        }
        ButtonLines& where = at.buttons[static_cast<std::size_t>(k)];
        // The loop condition has just shown that a line is left, so the optional holds a value.
        const std::string caption = *lines.next(where.caption);
        if (caption.empty()) {
            // The line belongs to the list's end and not to a button, so its number moves there
            // and the slot's goes back to 0.
            at.listEnd = where.caption;
            where.caption = 0;
            count = k;
            return;
        }
        MenuButton& button = definition.buttons[static_cast<std::size_t>(k)];
        button.caption = caption;
        readText(lines.next(where.command), button.command);
        readInteger(lines.next(where.exitOnClick), button.exitOnClick, true, -32768, 32767);
        readText(lines.next(where.argument), button.argument);
        if (auto description = lines.next(where.description))
            button.description = decodeLineBreaks(*description);
        ++k;
        // A file that stops right after its second record arrives here with k at 2 and gives a
        // count of 1, although both slots are filled.
        if (lines.atEnd()) {
            // Without the terminating empty line the last record is not counted.
            count = k - 1;
            return;
        }
    }
    // Reached only when no line was left for the first record, so the count is 0: once a record is
    // read, running out of lines returns above.
    count = k;
}

// The first line that is not empty after those the reader took.
int firstUnreadLine(LineSource& lines) {
    // Raw lines are enough, since only emptiness matters. A line of blanks is not empty.
    while (!lines.atEnd()) {
        if (!lines.nextRaw().empty())
            return lines.number();
    }
    return 0;
}

} // namespace

MenuDefinition parseMenuDefinition(const MenuDefinition& base, std::string_view bytes,
                                   MenuFileLines* lines) {
    MenuDefinition d = base;
    // Without this, a file with fewer buttons than the base would leave the base's buttons in the
    // later slots.
    d.buttons.fill(MenuButton{});
    MenuFileLines unused;
    // A caller that wants no line numbers gets a scratch record, so the walk is the same either
    // way.
    MenuFileLines& at = lines ? *lines : unused;
    at = MenuFileLines{};
    LineSource source(bytes);

    if (!source.atEnd())
        d.formatVersion = formatVersion(windows1252ToUtf8(std::string(source.nextRaw())));
    source.next(); // comment line

    readText(source.next(at.caption), d.caption);
    readText(source.next(at.backgroundFile), d.backgroundFile);
    readInteger(source.next(at.windowPosition), d.windowPosition, false, 0, 4);
    readInteger(source.next(at.buttonGap), d.buttonGap, false, 0, 100);
    readInteger(source.next(at.buttonWidth), d.buttonWidth, false, 20, 500);
    readInteger(source.next(at.buttonHeight), d.buttonHeight, false, 15, 100);
    readWholePixels(source.next(at.firstButtonTop), d.firstButtonTop);
    readWholePixels(source.next(at.firstButtonLeft), d.firstButtonLeft);
    readInteger(source.next(at.orientation), d.orientation, false, -32768, 32767);
    source.next(); // reserved
    source.next(); // reserved
    readExactPixels(source.next(at.controlLeft), d.controlLeft);
    readExactPixels(source.next(at.controlTop), d.controlTop);
    if (auto text = source.next(at.defaultText))
        d.defaultText = decodeLineBreaks(*text);
    readSingle(source.next(at.textFontSize), d.textFontSize);
    readBoolean(source.next(at.textBold), d.textBold);
    readBoolean(source.next(at.textItalic), d.textItalic);
    readBoolean(source.next(at.textUnderline), d.textUnderline);
    readText(source.next(at.textRed), d.textRed);
    readText(source.next(at.textGreen), d.textGreen);
    readText(source.next(at.textBlue), d.textBlue);
    readExactPixels(source.next(at.textLeft), d.textLeft);
    readExactPixels(source.next(at.textTop), d.textTop);
    readExactPixels(source.next(at.textRight), d.textRight);
    readExactPixels(source.next(at.textBottom), d.textBottom);
    readInteger(source.next(at.animationStyle), d.animationStyle, true, -1, 14);
    if (isOldVersionWithoutLine29(d.formatVersion))
        d.animateCaption = 0;
    else
        readInteger(source.next(at.animateCaption), d.animateCaption, true, 0, 1);

    int count = 0;
    readButtons(source, d, at, count);
    // A count of 0 leaves the base's count in force. A file that ends with its only record gives 0
    // too, and with the default count of 1 that button still belongs to the menu.
    if (count >= 1 && count <= kButtonSlots)
        d.buttonCount = count;
    // This uses up the source, so it has to come after the last field is read.
    if (lines)
        at.firstUnreadLine = firstUnreadLine(source);
    return d;
}

// ---------------------------------------------------------------------------

const MenuWriter& editorWriter() {
    // The values follow the order of MenuWriter's members, so a member added in the middle shifts
    // those after it. The object is made at the first call and the reference stays valid until the
    // program ends.
    static const MenuWriter writer{
        kEditorTitle,
        4,
        2,
        0,
        "Written by the Orvanta Menu Editor; the player reads one value per line, in this order.",
        "-",
        "-",
        2,
        false,
    };
    return writer;
}

const MenuWriter& wizardWriter() {
    // Differs from the editor's in the title, the comment, a third closing line and the double
    // precision of the first button's position.
    static const MenuWriter writer{
        kWizardTitle,
        4,
        2,
        0,
        "Made with the Orvanta Setup Wizard; open it in the Menu Editor to fine-tune the layout.",
        "-",
        "-",
        3,
        true,
    };
    return writer;
}

namespace {

// Appends lines to a string that it does not own. After a failure it adds nothing more, so
// buildMenuFile can run through its whole list of calls and ask once at the end.
class FileBuilder {
  public:
    explicit FileBuilder(std::string& out) : m_out(out) {}

    bool failed() const { return m_failed; }
    const WriteOutcome& failure() const { return m_failure; }

    // Names a field in an error description; made only when a build fails.
    struct Field {
        const char* name;
        int button = 0; // 1-based for a button's fields, 0 for the menu's
        std::string describe() const {
            std::string text = name;
            if (button > 0)
                text += " of button " + formatInteger(button);
            return text;
        }
    };

    // A one-line field.
    void line(std::string_view text, const Field& field) {
        if (m_failed)
            return;
        // A break inside a field would become two lines and shift the fields below it. Texts that
        // may hold breaks are passed through encodeLineBreaks before they get here.
        if (text.find_first_of("\r\n") != std::string_view::npos) {
            fail(kErrorLineBreakInField, "The " + field.describe() + " holds a line break.");
            return;
        }
        // Whatever a failed conversion leaves in the output does not matter, because buildMenuFile
        // then clears it.
        const EncodeResult result = utf8ToWindows1252(text, m_out);
        if (!result.ok) {
            // A negative code point means that there is no character to name in the message.
            if (result.badCodePoint < 0)
                fail(kErrorCharacterNotStorable, "The " + field.describe() + " is not valid text.");
            else
                fail(kErrorCharacterNotStorable, "The character " + describe(result.badCodePoint) +
                                                     " in the " + field.describe() +
                                                     " cannot be stored in a menu file.");
            return;
        }
        m_out += "\r\n";
    }

    // The formatting functions give nothing for infinity and NaN, and that becomes an error here.
    void number(const std::optional<std::string>& text, const Field& field) {
        if (!text) {
            fail(kErrorNumberNotWritable,
                 "The " + field.describe() + " is not a number that can be written.");
            return;
        }
        line(*text, field);
    }

  private:
    static std::string describe(std::int32_t cp) {
        std::string text;
        // A control character would garble the message, so below 0x20 only the code point's name
        // is shown.
        if (cp >= 0x20) {
            text += '"';
            appendUtf8(text, static_cast<char32_t>(cp));
            text += "\" ";
        }
        text += '(';
        text += codePointName(cp);
        text += ')';
        return text;
    }

    void fail(int number, std::string description) {
        // The first failure is the one reported. The test is needed because number() can come here
        // after an earlier field has failed.
        if (m_failed)
            return;
        m_failed = true;
        m_failure = {WriteStatus::buildFailed, number, std::move(description)};
    }

    std::string& m_out;
    bool m_failed = false;
    WriteOutcome m_failure;
};

std::optional<std::string> formatPosition(double pixels, bool doublePrecision) {
    // For 100.123456789 the wizard's form keeps all the digits and the editor's gives 100.1235.
    // Positions that came through parsePosition fit the cast.
    return doublePrecision ? formatDouble(pixels) : formatSingle(static_cast<float>(pixels));
}

} // namespace

BuildResult buildMenuFile(const MenuDefinition& d, const MenuWriter& w) {
    BuildResult result;
    result.bytes.reserve(4096);
    FileBuilder b(result.bytes);
    b.line(w.applicationTitle + " Menu Definition File. Version: " + formatInteger(w.major) + "." +
               formatInteger(w.minor) + "." + formatInteger(w.revision),
           {"header"});
    b.line(w.comment, {"comment line"});
    b.line(d.caption, {"menu caption"});
    b.line(d.backgroundFile, {"bitmap name"});
    b.line(formatInteger(d.windowPosition), {"window position"});
    b.line(formatInteger(d.buttonGap), {"button gap"});
    b.line(formatInteger(d.buttonWidth), {"button width"});
    b.line(formatInteger(d.buttonHeight), {"button height"});
    b.number(formatPosition(d.firstButtonTop, w.doublePrecisionPositions), {"first button's top"});
    b.number(formatPosition(d.firstButtonLeft, w.doublePrecisionPositions),
             {"first button's left"});
    b.line(formatInteger(d.orientation), {"orientation"});
    b.line(w.reserved12, {"reserved line"});
    b.line(w.reserved13, {"reserved line"});
    b.number(formatDouble(d.controlLeft), {"control's left"});
    b.number(formatDouble(d.controlTop), {"control's top"});
    b.line(encodeLineBreaks(d.defaultText), {"default text"});
    b.number(formatSingle(d.textFontSize), {"font size"});
    b.line(formatBoolean(d.textBold), {"bold flag"});
    b.line(formatBoolean(d.textItalic), {"italic flag"});
    b.line(formatBoolean(d.textUnderline), {"underline flag"});
    b.line(d.textRed, {"red component"});
    b.line(d.textGreen, {"green component"});
    b.line(d.textBlue, {"blue component"});
    b.number(formatDouble(d.textLeft), {"text area's left"});
    b.number(formatDouble(d.textTop), {"text area's top"});
    b.number(formatDouble(d.textRight), {"text area's right"});
    b.number(formatDouble(d.textBottom), {"text area's bottom"});
    b.line(formatInteger(d.animationStyle), {"animation style"});
    // This line is written for both programs, so a writer's version must not be 4.1.0 or 4.1.1:
    // the reader would take the flag for the first caption.
    b.line(formatInteger(d.animateCaption), {"animate caption flag"});

    // Keeps the loop inside the array: a count of -1 writes no button and 25 writes twenty.
    const int count = d.buttonCount < 0 ? 0 : std::min(d.buttonCount, kButtonSlots);
    for (int k = 0; k < count; ++k) {
        const MenuButton& button = d.buttons[static_cast<std::size_t>(k)];
        b.line(button.caption, {"caption", k + 1});
        b.line(button.command, {"command", k + 1});
        // The reader accepts other values than 0 and 1, so a -1 read from a file is saved as 1.
        b.line(button.exitOnClick != 0 ? "1" : "0", {"exit flag", k + 1});
        b.line(button.argument, {"argument", k + 1});
        b.line(encodeLineBreaks(button.description), {"description", k + 1});
    }
    // The first of these lines ends the button list. Without it the reader would not count the
    // last button.
    for (int i = 0; i < w.emptyLinesAtEnd; ++i)
        b.line("", {"closing line"});

    // A half-built file must not reach the caller. On success the outcome needs no change, as it
    // starts as written.
    if (b.failed()) {
        result.outcome = b.failure();
        result.bytes.clear();
    }
    return result;
}

std::string buildFailedMessage(const WriteOutcome& outcome) {
    return "An Error Ocurred while saving: " + std::to_string(outcome.errorNumber) + ": " +
           outcome.errorDescription;
}

} // namespace orv
