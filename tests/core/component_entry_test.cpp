/*
 * Follows a typed colour component from raw text to the result of the input box.
 * parseComponentEntry sorts a text into ignored, value or invalid; askComponentValue shows the
 * prompt for a slider, parses the answer and, for an invalid one, shows a message taken from the
 * profile of the calling program. A scripted window layer supplies the answers and records the
 * windows. The last test pins down the settings in which the editor and wizard profiles differ.
 */
#include "core/component_entry.h"
#include "core/text_format.h"
#include "tests/support/scripted_window_layer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace std::string_literals;
using namespace orv;
using orv::testing::ScriptedWindowLayer;
using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

namespace orv {
// Readable failures instead of the bytes of the struct.
void PrintTo(const ComponentEntry& entry, std::ostream* out) {
    // Indexed by the numeric value of the kind, so the order must match that enum. The number is
    // added only for the value kind, since the other two carry none that matters.
    static const char* const kinds[] = {"ignored", "value", "invalid"};
    *out << kinds[static_cast<int>(entry.kind)];
    if (entry.kind == ComponentEntry::Kind::value)
        *out << "(" << entry.value << ")";
}
} // namespace orv

TEST(ComponentEntry, ParseEveryKindOfText) {
    const auto value = ComponentEntry::valueOf;
    const ComponentEntry ignored = ComponentEntry::ignored();
    const ComponentEntry invalid = ComponentEntry::invalid();
    struct Case {
        std::string text;
        ComponentEntry entry;
    };
    // Only the empty text is ignored; blanks alone are invalid. A number is rounded first, with
    // halves going to the even neighbour, and checked against 0..255 afterwards: 12.5 gives 12 and
    // 13.5 gives 14, while -0.5 gives 0, -0.6 gives -1 and fails, and 255.5 gives 256 and fails.
    // Blanks and tabs around the digits are skipped, but line breaks and no-break spaces are not.
    // The text with a zero byte needs the s suffix, or it would end after "1".
    const Case cases[] = {
        {"", ignored},
        {"255", value(255)},
        {"0", value(0)},
        {"-0.4", value(0)},
        {"-0.5", value(0)}, // the even neighbour of -0.5 is 0
        {"12.5", value(12)},
        {"13.5", value(14)},
        {"255.4", value(255)},
        {"255.5", invalid}, // rounds to 256
        {"255.6", invalid},
        {"256", invalid},
        {"-1", invalid},
        {"-0.6", invalid},
        {"abc", invalid},
        {" 42 ", value(42)},
        {"\t7", value(7)},
        {"+8", value(8)},
        {".5", value(0)},
        {"7.", value(7)},
        {"1e2", value(100)},
        {"007", value(7)},
        {"12,5", invalid},
        {"1 000", invalid},
        {"0x10", invalid},
        {"inf", invalid},
        {"nan", invalid},
        {"   ", invalid},
        {"12\r\n", invalid},
        {"\u00a012", invalid},
        {"\u0661\u0662", invalid}, // digits of another script
        {"1e999", invalid},
        {"-", invalid},
        {"12abc", invalid},
        {"1\0"s, invalid},
        {std::string(1024 * 1024, '0'), value(0)},
        {std::string(1024 * 1024, '9'), invalid},
        {std::string(1024 * 1024, 'x'), invalid},
    };
    for (const auto& c : cases) {
        // The cut keeps a failure in one of the 1 MiB texts from printing all of it.
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(parseComponentEntry(c.text), c.entry);
    }
}

TEST(ComponentEntry, PromptPerSlider) {
    const char* const expected[] = {
        "Please enter the Red color value (a integer value between 0 and 255).",
        "Please enter the Green color value (a integer value between 0 and 255).",
        "Please enter the Blue color value (a integer value between 0 and 255).",
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(componentInputPrompt(i), expected[i]);
    }
    // An index past the third slider leaves the colour name empty, hence the two blanks in a row.
    EXPECT_EQ(componentInputPrompt(3),
              "Please enter the  color value (a integer value between 0 and 255).");
    EXPECT_STREQ(kComponentInputTitle, "Set Color Value");
}

TEST(ComponentEntry, AskThroughEachProgramsProfile) {
    struct Case {
        const char* name;
        const TextFormatProfile& profile;
        int slider;
        int proposed;
        std::string answer;
        std::optional<int> result;
        std::string message; // empty: no message
        std::string title;
    };
    // An empty answer acts as Cancel: no value and no message. An invalid one also gives no value,
    // but shows the wording and title of its own program. "13.5" comes back as 14, so the rounding
    // of the parser applies here too.
    const Case cases[] = {
        {"editor value", editorTextFormatProfile(), 0, 20, "100", 100, "", ""},
        {"editor cancel", editorTextFormatProfile(), 1, 20, "", std::nullopt, "", ""},
        {"editor invalid", editorTextFormatProfile(), 2, 20, "256", std::nullopt,
         "Entry must be a number between 0 and 255.", "Orvanta Menu Editor"},
        {"wizard value", wizardTextFormatProfile(), 2, 100, "13.5", 14, "", ""},
        {"wizard invalid", wizardTextFormatProfile(), 0, 100, "abc", std::nullopt,
         "Entered number must be between 0 and 255.", "Orvanta Setup Wizard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWindowLayer layer;
        layer.inputs.push_back(c.answer);
        EXPECT_EQ(askComponentValue(layer, c.profile, c.slider, c.proposed), c.result);
        // The input box comes first in all cases; a second window is expected only where the case
        // names a message.
        std::vector<Shown> expected{
            {Kind::input, componentInputPrompt(c.slider), "Set Color Value", MessageIcon::none}};
        if (!c.message.empty())
            expected.push_back({Kind::message, c.message, c.title, MessageIcon::none});
        EXPECT_EQ(layer.shown, expected);
        // The proposed value must reach the box as plain decimal text.
        EXPECT_EQ(layer.lastInputDefault, std::to_string(c.proposed));
    }
}

TEST(TextFormatProfile, DifferencesBetweenThePrograms) {
    const TextFormatProfile& editor = editorTextFormatProfile();
    const TextFormatProfile& wizard = wizardTextFormatProfile();

    EXPECT_EQ(editor.windowCaption, "Format Text Area");
    EXPECT_EQ(wizard.windowCaption, "Menu - Accessory Text Format");
    EXPECT_EQ(editor.underlineCaption, "Underline");
    EXPECT_EQ(wizard.underlineCaption, "Underline Text");
    EXPECT_EQ(editor.sliderSmallChange, 1);
    EXPECT_EQ(editor.sliderLargeChange, 1);
    EXPECT_EQ(wizard.sliderSmallChange, 5);
    EXPECT_EQ(wizard.sliderLargeChange, 10);
    EXPECT_EQ(editor.inputDefault, ComponentInputDefault::heldComponent);
    EXPECT_EQ(wizard.inputDefault, ComponentInputDefault::sliderValue);
    EXPECT_TRUE(editor.editsDefaultText);
    EXPECT_FALSE(wizard.editsDefaultText);
    EXPECT_TRUE(editor.hasOkAndCancel);
    EXPECT_FALSE(wizard.hasOkAndCancel);

    EXPECT_FALSE(editor.fixedStart.has_value());
    EXPECT_FALSE(editor.fixedSampleText.has_value());
    // The lines below look inside fixedStart, which is undefined for an empty optional, so the
    // test has to stop here if it is missing.
    ASSERT_TRUE(wizard.fixedStart.has_value());
    // The start holds an index into the list of sizes. Looking up the text checks the size the
    // user sees, so the list may grow as long as the index still leads to "10".
    EXPECT_EQ(sizeChoices()[static_cast<std::size_t>(wizard.fixedStart->sizeChoiceIndex)], "10");
    EXPECT_EQ(wizard.fixedStart->styleIndex, 0);
    EXPECT_FALSE(wizard.fixedStart->underline);
    EXPECT_EQ(wizard.fixedStart->colour, (ColourComponents{0, 0, 0}));
    // Comparing an optional directly with a text is simply false when it is empty, so no check is
    // needed before this.
    EXPECT_EQ(wizard.fixedSampleText, "Sample Text");
}
