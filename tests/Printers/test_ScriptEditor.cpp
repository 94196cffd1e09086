// The script editor, reached as the user reaches it: from the configuration
// dialog's "RunTimeEdit" and "ExecutionEdit", on the dialog's working lists, which
// the configuration's OK writes into the printer.
#include "PrinterConfigureFixture.h"
#include "ZAVPrintCoreTestControl.h"

namespace {

// The tests press an edit button in the configuration dialog, work on the Windows and Unix texts
// of the editor that opens, and read the printer back afterwards. Two confirmations lie between
// typing and the printer: the editor's own OK, then the configuration's OK(). A test that expects
// a change therefore needs both, in that order. SetUp gives the printer four different scripts, so
// a text that lands in the wrong list is noticed.
class ScriptEditorTest : public PrinterConfigureTest {
protected:
  // A stored printer with scripts that hold empty lines; it opens on its custom scripts.
  void SetUp() override {
    PrinterConfigureTest::SetUp();
    ZAVPrinter p = Stored("Office PDF", "PDF");
    p.SetWindowsRuntimeScript(List({"set A=1", "", "set B=2"}));
    p.SetUnixRuntimeScript(List({"", "export A=1"}));
    p.SetWindowsExecutionScript(List({"copy a b"}));
    p.SetUnixExecutionScript(List({"lp a"}));
    // The scripts are set on the local object first, because the list is built from it here; the
    // dialog opens last, on the printer taken from that list.
    ZAVPrintCoreTestControl::SetPrinters({p}, 0);
    ZAVPrinterManager::SavePrinterList();
    Open(Printer(0));
  }
  // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. The
  // result is null when the editor did not open, so callers check it before use.
  ZAVDlgDialog* Edit(const char* button, const char* window) {
    EXPECT_TRUE(Press(std::string("Scripts/") + button));
    return Sub(window);
  }
  static std::string Text(ZAVDlgDialog* editor, const char* path) {
    auto* e = static_cast<ZAVDlgMultiLineEditor*>(ZAVDlgUser::Find(editor, path));
    return e ? e->GetText().Str() : "<none>";
  }
  static bool TypeInto(ZAVDlgDialog* editor, const char* path, const std::string& text) {
    return ZAVDlgUser::Type(ZAVDlgUser::Find(editor, path), ZAVUnicodeString(text)) != 0;
  }
};

TEST_F(ScriptEditorTest, OpensWithoutEmptyLinesAndKeepsTheEmptyLinesTypedAtOK) {
  ZAVDlgDialog* editor = Edit("RunTimeEdit", "RunTimeEditor");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Text(editor, "WindowFrame/EditWindows"), "set A=1\nset B=2");
  EXPECT_EQ(Text(editor, "UnixFrame/EditUnix"), "export A=1");
  EXPECT_EQ(editor->GetStyle(), 0x1481E01u);
  EXPECT_EQ(editor->GetOKSensitivity(), ZAVDlgEnable);

  ASSERT_TRUE(TypeInto(editor, "WindowFrame/EditWindows", "set A=1\n\nset C=3"));
  // The text is split at the newline and the piece after it is kept, so "x\n" becomes the two
  // lines "x" and "".
  ASSERT_TRUE(TypeInto(editor, "UnixFrame/EditUnix", "x\n"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(editor));
  EXPECT_EQ(Sub("RunTimeEditor"), nullptr) << "the editor ends at its OK";
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()), (std::vector<std::string>{"set A=1", "", "set C=3"}));
  EXPECT_EQ(Lines(Printer(0)->GetUnixRuntimeScript()), (std::vector<std::string>{"x", ""}));
  EXPECT_EQ(Lines(Printer(0)->GetWindowsExecutionScript()), (std::vector<std::string>{"copy a b"}));
}

// An empty text must give a list without lines, not a list with one empty line, even though a text
// that ends in a newline keeps its empty last line.
TEST_F(ScriptEditorTest, OKWithBothEditorsEmptiedLeavesBothScriptsEmpty) {
  ZAVDlgDialog* editor = Edit("ExecutionEdit", "ExecutionEditor");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Text(editor, "WindowFrame/EditWindows"), "copy a b");
  ASSERT_TRUE(TypeInto(editor, "WindowFrame/EditWindows", ""));
  ASSERT_TRUE(TypeInto(editor, "UnixFrame/EditUnix", ""));
  ASSERT_TRUE(ZAVDlgUser::PressOK(editor));
  ASSERT_TRUE(OK());
  EXPECT_TRUE(Lines(Printer(0)->GetWindowsExecutionScript()).empty());
  EXPECT_TRUE(Lines(Printer(0)->GetUnixExecutionScript()).empty());
  // Three lines, because the stored empty line still counts: the editor of this pair was never
  // opened, so nothing dropped it.
  EXPECT_EQ(Printer(0)->GetWindowsRuntimeScript().Size(), 3) << "the other pair is untouched";
}

TEST_F(ScriptEditorTest, CancelAndWindowCloseLeaveTheScriptsAsTheyWere) {
  for (int viaClose = 0; viaClose < 2; ++viaClose) {
    SCOPED_TRACE(viaClose ? "window close" : "Cancel");
    ZAVDlgDialog* editor = Edit("RunTimeEdit", "RunTimeEditor");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(TypeInto(editor, "WindowFrame/EditWindows", "del *.*"));
    ASSERT_TRUE(viaClose ? ZAVDlgUser::CloseWindow(editor) : ZAVDlgUser::PressCancel(editor));
    EXPECT_EQ(Sub("RunTimeEditor"), nullptr);
  }
  ASSERT_TRUE(OK());
  // The empty line proves that the list was left alone. The editor had dropped it on opening, so
  // writing back even the unchanged text would have lost it.
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()), (std::vector<std::string>{"set A=1", "", "set B=2"}));
}

// Two editors of the same name are open at once, each with its own text. The second OK replaces
// the whole list and does not merge it with what the first one left there.
TEST_F(ScriptEditorTest, TheLaterOfTwoConfirmedEditorsWins) {
  ZAVDlgDialog* first = Edit("RunTimeEdit", "RunTimeEditor");
  ZAVDlgDialog* second = Edit("RunTimeEdit", "RunTimeEditor");
  // The inequality shows that the second press opened a further editor and that the look-up by
  // name found it.
  ASSERT_TRUE(first && second && first != second);
  ASSERT_TRUE(TypeInto(first, "WindowFrame/EditWindows", "first"));
  ASSERT_TRUE(TypeInto(second, "WindowFrame/EditWindows", "second"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(first));
  ASSERT_TRUE(ZAVDlgUser::PressOK(second));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Lines(Printer(0)->GetWindowsRuntimeScript()), (std::vector<std::string>{"second"}));
}

TEST_F(ScriptEditorTest, TheEditorsFillTheirFramesAndGrowWithTheWindow) {
  ZAVDlgDialog* editor = Edit("RunTimeEdit", "RunTimeEditor");
  ASSERT_NE(editor, nullptr);
  // Each editor stuck to all four sides of cell 0,0 of its frame, the splitter so in
  // the dialog; row 0 and column 0 of the dialog and of both frames grow.
  EXPECT_EQ(ZAVDlgUser::RenderLayout(editor),
            "Window \"RunTimeEditor\" orientation=0 resizable rows=0 columns=0\n"
            "  Splitter \"Split\" row=0 column=0 justification=30\n"
            "    Frame \"WindowFrame\" resizable rows=0 columns=0\n"
            "      MultiLineEditor \"EditWindows\" row=0 column=0 justification=30\n"
            "    Frame \"UnixFrame\" resizable rows=0 columns=0\n"
            "      MultiLineEditor \"EditUnix\" row=0 column=0 justification=30\n");
}

}  // namespace
