// What the test run says the player would do with each form of command.

#include "show/command_sentence.h"

#include <gtest/gtest.h>

namespace {

// foundAsDirectory is the answer a lookup on the disc would give, passed in as data so that the
// table needs no real files.
struct SentenceCase {
    const char* command;
    const char* argument;
    bool foundAsDirectory;
    const char* sentence;
};

// The ending after the last dot of the last path part decides between start and open, in either
// letter case: "setup.exe.txt" is a document, and the dot in "\\docs.exe\\readme" belongs to a
// folder. A closing slash of either kind makes a CD path a directory. Without one, a CD path
// counts as a directory only if it was found as one, which then outweighs even an .exe ending,
// whereas "C:\\windows" is taken for a directory simply because it has no ending. Programs keep
// their argument; documents, directories and web addresses drop it.
const SentenceCase kSentences[] = {
    {"\\setup\\setup.exe", "-q", false,
     "Would start \\setup\\setup.exe with the argument -q, on the CD"},
    {"\\setup\\setup.exe", "", false, "Would start \\setup\\setup.exe, on the CD"},
    {"\\SETUP\\INSTALL.BAT", "/s", false,
     "Would start \\SETUP\\INSTALL.BAT with the argument /s, on the CD"},
    {"\\run\\tool.com", "", false, "Would start \\run\\tool.com, on the CD"},
    {"\\run\\tool.cmd", "", false, "Would start \\run\\tool.cmd, on the CD"},
    {"\\run\\tool.pif", "", false, "Would start \\run\\tool.pif, on the CD"},
    // An argument means nothing to a document.
    {"\\docs\\manual.pdf", "-q", false, "Would open \\docs\\manual.pdf, on the CD"},
    {"\\docs\\setup.exe.txt", "", false, "Would open \\docs\\setup.exe.txt, on the CD"},
    {"\\docs.exe\\readme", "", false, "Would open \\docs.exe\\readme, on the CD"},
    {"\\docs\\", "", false, "Would open the directory \\docs\\ in the file explorer, on the CD"},
    {"\\docs/", "", false, "Would open the directory \\docs/ in the file explorer, on the CD"},
    {"\\", "", false, "Would open the directory \\ in the file explorer, on the CD"},
    {"\\docs", "", true, "Would open the directory \\docs in the file explorer, on the CD"},
    {"\\tools.exe", "", true,
     "Would open the directory \\tools.exe in the file explorer, on the CD"},
    {"\\docs", "", false, "Would open \\docs, on the CD"},
    {"C:\\windows\\Notepad.exe", "x.txt", false,
     "Would start C:\\windows\\Notepad.exe with the argument x.txt, on drive C: of the user's "
     "machine"},
    {"C:\\windows\\readme.txt", "", false,
     "Would open C:\\windows\\readme.txt, on drive C: of the user's machine"},
    {"C:\\windows\\", "", false,
     "Would open the directory C:\\windows\\ in the file explorer, on drive C: of the user's "
     "machine"},
    {"C:\\windows", "", false,
     "Would open the directory C:\\windows in the file explorer, on drive C: of the user's "
     "machine"},
    {"C:", "", false,
     "Would open the directory C: in the file explorer, on drive C: of the user's machine"},
    {"d:/data/a.doc", "", false, "Would open d:/data/a.doc, on drive d: of the user's machine"},
    {"%readme.txt", "-q", false, "Would open readme.txt, in the player's own directory"},
    {"%setup.exe", "-q", false,
     "Would start setup.exe with the argument -q, in the player's own directory"},
    {"%setup.exe", "", false, "Would start setup.exe, in the player's own directory"},
    {"%docs\\", "", false, "Would open docs\\, in the player's own directory"},
    {"http://www.example.com/", "-q", false, "Would open http://www.example.com/ in the browser"},
    {"FTP://files.example.com/a.zip", "", false,
     "Would open FTP://files.example.com/a.zip in the browser"},
    {"www.example.com", "", false, "Would open www.example.com in the browser"},
    {"orvamore.ini", "", false, "Would open the menu orvamore.ini"},
    {"", "", false, "Would close the menu"},
};

// Runs the two functions as a pair: targetKind classifies the command, and commandSentence turns
// that kind into words. A wrong sentence can therefore come from either one.
TEST(CommandSentence, EachFormOfCommandGetsItsSentence) {
    for (const SentenceCase& c : kSentences) {
        // Names the command in a failure, though a few commands occur twice and differ only in the
        // argument or in foundAsDirectory.
        SCOPED_TRACE(c.command);
        EXPECT_EQ(orv::commandSentence(c.command, c.argument,
                                       orv::targetKind(c.command, c.foundAsDirectory)),
                  c.sentence);
    }
}

} // namespace
