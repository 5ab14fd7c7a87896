#pragma once

#include "core/menu_definition.h"

#include <string>

namespace orv {

enum class ReadStatus { found, notFound };

// Where the reader took each field from: 1-based line numbers of the file,
// 0 for a field whose line the file does not reach (or, like line 29 of the
// old versions, does not have). Only the buttons the reader took a caption
// for have lines; their record may still end early.
struct ButtonLines {
    int caption = 0;
    int command = 0;
    int exitOnClick = 0;
    int argument = 0;
    int description = 0;
};

struct MenuFileLines {
    int caption = 0;
    int backgroundFile = 0;
    int windowPosition = 0;
    int buttonGap = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    int firstButtonTop = 0;
    int firstButtonLeft = 0;
    int orientation = 0;
    int controlLeft = 0;
    int controlTop = 0;
    int defaultText = 0;
    int textFontSize = 0;
    int textBold = 0;
    int textItalic = 0;
    int textUnderline = 0;
    int textRed = 0;
    int textGreen = 0;
    int textBlue = 0;
    int textLeft = 0;
    int textTop = 0;
    int textRight = 0;
    int textBottom = 0;
    int animationStyle = 0;
    int animateCaption = 0;
    std::array<ButtonLines, kButtonSlots> buttons;
    // The empty line that ended the button list, 0 when the list ran to the
    // end of the file or to the twentieth record.
    int listEnd = 0;
    // The first line after the list that is not empty: no reader ever sees
    // it or anything below it. 0 when there is none.
    int firstUnreadLine = 0;
};

struct ReadResult {
    ReadStatus status = ReadStatus::notFound;
    MenuDefinition definition; // meaningful only when found
    MenuFileLines lines;       // meaningful only when found
};

// Reads `fileName` from `directory`. Every field that the file does not set
// (a missing line, a value that does not convert or lies outside the values
// the editor accepts) keeps its value from `base`. The button slots are reset
// to "(Untitled)" first. Never fails on the content of a file: a file that
// ends early leaves the rest as in `base`, and records past the twentieth are
// not read. Gives notFound, with nothing changed, when the file is missing.
// Positions come back in pixels: lines 9 and 10 rounded down, the control and
// the text area with their fraction.
ReadResult readMenuDefinition(const MenuDefinition& base, const std::string& directory,
                              const std::string& fileName);
// The same, from the bytes of a file already in memory. When `lines` is
// given it receives the line each field was read from, by the same walk
// through the file, so the two can never disagree.
MenuDefinition parseMenuDefinition(const MenuDefinition& base, std::string_view bytes,
                                   MenuFileLines* lines = nullptr);

// What differs between the files the two programs write.
struct MenuWriter {
    std::string applicationTitle;
    int major = 4;
    int minor = 2;
    int revision = 0;
    std::string comment;
    std::string reserved12;
    std::string reserved13;
    int emptyLinesAtEnd = 2;
    // The first button's position is single precision in the editor's files,
    // double precision in the wizard's.
    bool doublePrecisionPositions = false;
};

const MenuWriter& editorWriter();
const MenuWriter& wizardWriter();

enum class WriteStatus { written, buildFailed, writeFailed };

struct WriteOutcome {
    WriteStatus status = WriteStatus::written;
    int errorNumber = 0;          // buildFailed only
    std::string errorDescription; // buildFailed only
};

// Error numbers of buildFailed.
constexpr int kErrorCharacterNotStorable = 1001;
constexpr int kErrorLineBreakInField = 1002;
constexpr int kErrorNumberNotWritable = 1003;

struct BuildResult {
    WriteOutcome outcome; // written or buildFailed
    std::string bytes;    // the whole file when written
};

// Builds the whole file in memory, in Windows-1252 with CR LF line ends.
// The caller has already converted positions to pixels.
BuildResult buildMenuFile(const MenuDefinition& definition, const MenuWriter& writer);

// Builds the file and replaces the file at `path` with it. buildFailed: a text
// holds a character that the file cannot store, a one-line field holds a line
// break, or a number is not finite; nothing is written. writeFailed: any
// failure to create, write, sync or rename; the old file is then unchanged.
WriteOutcome writeMenuDefinition(const MenuDefinition& definition, const std::string& path,
                                 const MenuWriter& writer);

// What both programs tell the author when the file cannot hold a text
// (buildFailed): "An Error Ocurred while saving: " followed by the error's
// number, ": " and its description, so that the author learns which text to
// change instead of being sent to the file name.
std::string buildFailedMessage(const WriteOutcome& outcome);

} // namespace orv
