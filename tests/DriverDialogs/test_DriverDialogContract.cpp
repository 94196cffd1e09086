// What the eleven driver option dialogs share: their late types in their fixed
// order, the argument block, the record they edit, and what OK, Cancel and window
// close tell the father; and the generators that open them.
#include "ZAVDictionary.h"
#include "ZAVDlgUser.h"
#include "ZAVPDPluginProperties.h"
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintHPGL2Properties.h"
#include "ZAVPrintHPGLDialog.h"
#include "ZAVPrintOptionRecord.h"
#include "ZAVTestSupport.h"
#include "DriverDialogs/ZAVPrintDriverDialogsModule.h"
#include "ZAVPrintUIModules.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = ZAVPrintDriverDialogKind;

// What a test reads of every kind, written out here rather than read from the table.
struct Expected {
  const char* lateType;
  const char* record;
  bool defaultRecord;
  const char* name;
  uint64_t style;
  const char* resourceFile;  // at level 0
  bool okWithRecord, okWithoutRecord;  // the father hears the OK
  const char* fatherHearsOnClose;      // the notification class, or null
};
const Expected kExpected[] = {
    {"ZAVPDPluginDialog", "ZAVPDPluginProperties", false, "PrintK7Properties", 0xC0E00, "ZAVDlgDialog", false, false,
     nullptr},
    {"ZAVPrintCGMDialog", "ZAVPrintCGMProperties", true, "PrintProperties", 0x10C0E00, "ZAVPrintCGMDialog", true, true,
     nullptr},
    {"ZAVPrintEPSDialog", "ZAVPrintEPSProperties", false, "PrintProperties", 0xC0E00, "ZAVPrintEPSDialog", true, true,
     nullptr},
    {"ZAVPrintHP1055CDialog", "ZAVPrintHP1055CProperties", true, "PrintProperties", 0xC0E00, "ZAVPrintHP1055CDialog",
     false, false, nullptr},
    {"ZAVPrintHP4000Dialog", "ZAVPrintHP4000Properties", true, "PrintProperties", 0xC0E00, "ZAVPrintHP4000Dialog",
     false, false, nullptr},
    {"ZAVPrintHPGL2Dialog", "ZAVPrintHPGL2Properties", true, "PrintProperties", 0xC0E00, "ZAVPrintHPGL2Dialog", true,
     true, nullptr},
    {"ZAVPrintHPGLDialog", "ZAVPrintHPGLProperties", true, "PrintProperties", 0xC0E00, "ZAVPrintHPGLDialog", true,
     true, "ZAVDlgDiaCANCELNotification"},
    {"ZAVPrintHPGLImportDialog", "ZAVPrintHPGLProperties", false, "PrintProperties", 0xC0E00,
     "ZAVPrintHPGLImportDialog", false, false, nullptr},
    {"ZAVPrintPDFDialog", "ZAVPrintPDFProperties", true, "PrintProperties", 0xC0E00, "ZAVPrintPDFDialog", true, true,
     nullptr},
    {"ZAVPrintRastDialog", "ZAVPrintRastProperties", false, "PrintProperties", 0xC0E00, "ZAVPrintRastDialog", true,
     true, "ZAVDlgWindCloseNotification"},
    {"ZAVPrintSVGDialog", "ZAVPrintSVGProperties", true, "PrintProperties", 0x10C0E00, "ZAVPrintSVGDialog", true, true,
     nullptr},
};

// A father that counts what its option dialog tells it.
class Father : public ZAVDlgDialog {
public:
  Father() : ZAVDlgDialog(nullptr, "PrinterConfigureDialog", 0xC0E00) {}
  void Listen(ZAVDialog* child) {
    for (const char* cls : {"ZAVDlgDiaOKNotification", "ZAVDlgDiaCANCELNotification", "ZAVDlgWindCloseNotification"})
      AddAnalyseNotificationCB(child, cls, Method([this, cls](ZAVCommand*, ZAVNotification*, void*) { heard.push_back(cls); }),
                               nullptr);
  }
  std::vector<std::string> heard;
};

class DriverDialogs : public ZAVTestFixture {
protected:
  void TearDown() override {
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);
    ZAVTestFixture::TearDown();
  }
  // A record of the kind, made by the record table.
  static ZAVSmartPtr<ZAVBaseUnknown> Record(const char* cls) {
    return ZAVSmartPtr<ZAVBaseUnknown>::Adopt(ZAVFindPrintOptionRecord(cls)->make());
  }
  static ZAVPrintDriverDialog* Make(const char* lateType, ZAVPrintDriverDialogBlock* block) {
    auto* dialog = static_cast<ZAVDialog*>(ZAVCreateLateType(lateType, block));
    return dynamic_cast<ZAVPrintDriverDialog*>(dialog);
  }
  // Every field of the record as the table reads it.
  static std::vector<ZAVPrintOptionValue> Fields(const char* cls, const ZAVBaseUnknown& record) {
    std::vector<ZAVPrintOptionValue> values;
    for (const ZAVPrintOptionField& f : *ZAVFindPrintOptionRecord(cls)->fields) values.push_back(f.get(record));
    return values;
  }
};

TEST_F(DriverDialogs, TheElevenLateTypesAreEnteredInTheirOrderAndExportedUnderTheirFactoryNames) {
  std::vector<std::string> order = ZAVDictionaryOrder();
  auto first = std::find(order.begin(), order.end(), "ZAVPDPluginDialog");
  ASSERT_NE(first, order.end());
  std::vector<std::string> entered(first, std::min(first + static_cast<long>(std::size(kExpected)), order.end()));
  std::vector<std::string> expected;
  for (const Expected& e : kExpected) expected.push_back(e.lateType);
  EXPECT_EQ(entered, expected);
  // The print dialog's late type comes before them, the panel model's after them.
  EXPECT_LT(std::find(order.begin(), order.end(), "ZAVVelorinFeedbackImpl"), first);

  int count = 0;
  const Kind* kinds = ZAVPrintDriverDialogKinds(&count);
  ASSERT_EQ(count, static_cast<int>(std::size(kExpected)));
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(kExpected[i].lateType);
    const std::string exported = std::string("fctCreate") + kExpected[i].lateType;
    void* symbol = dlsym(RTLD_DEFAULT, exported.c_str());
    ASSERT_NE(symbol, nullptr) << "not exported: " << exported;
    EXPECT_EQ(reinterpret_cast<void*>(ZAVFindLateType(kExpected[i].lateType)), symbol);
    EXPECT_EQ(reinterpret_cast<void*>(kinds[i].factory), symbol);
  }
  // The HP-GL import dialog's remembered pens are made with its entry.
  ASSERT_NE(ZAVPrintHPGLImportRememberedPens(), nullptr);
  EXPECT_EQ(ZAVPrintHPGLImportRememberedPens()->GetNbPen(), ZAVPrintHPGLProperties::kDefaultPenCount);
}

TEST_F(DriverDialogs, UnloadingReleasesTheRememberedPensAndLoadingMakesThemAfreshWithoutEnteringTwice) {
  ZAVPrintHPGLImportRememberedPens()->SetOriginLocation(3);
  const size_t entries = ZAVDictionarySize();
  ASSERT_EQ(ZAVPrintUIModuleUnload("DriverDialogs"), 1);
  EXPECT_EQ(ZAVPrintHPGLImportRememberedPens(), nullptr);
  EXPECT_NE(ZAVFindLateType("ZAVPrintCGMDialog"), nullptr);  // entries stay for the process
  ASSERT_EQ(ZAVPrintUIModuleLoad("DriverDialogs"), 1);
  ASSERT_NE(ZAVPrintHPGLImportRememberedPens(), nullptr);
  EXPECT_EQ(ZAVPrintHPGLImportRememberedPens()->GetOriginLocation(), 0);
  EXPECT_EQ(ZAVDictionarySize(), entries);
}

TEST_F(DriverDialogs, ANullBlockGivesNoFatherAndADefaultRecordOnlyToTheSevenThatMakeOne) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.lateType);
    ZAVPrintDriverDialog* dialog = Make(e.lateType, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->IsA(), ZAVDlgDialog::ClassName());
    EXPECT_EQ(dialog->GetName(), ZAVString(e.name));
    EXPECT_EQ(dialog->GetStyle(), e.style);
    EXPECT_EQ(dialog->GetResourceFilename(0), ZAVString(e.resourceFile));
    EXPECT_EQ(dialog->GetResourceFilename(1), ZAVString(e.resourceFile) == "ZAVDlgDialog" ? ZAVString() : ZAVString("ZAVDlgDialog"));
    EXPECT_EQ(dialog->GetFather(), nullptr);
    EXPECT_EQ(dialog->GetVisibility(), ZAVDlgHide);  // built, not shown
    EXPECT_EQ(dialog->GetCustomPensFlag() + dialog->GetSingleFormatFlag(), 0);
    if (e.defaultRecord) {
      ASSERT_NE(dialog->GetRecord(), nullptr);
      EXPECT_TRUE(dialog->GetRecord()->IsAKindOf(e.record));
      EXPECT_EQ(dialog->OwnsRecord(), 1);
      EXPECT_EQ(Fields(e.record, *dialog->GetRecord()), Fields(e.record, *Record(e.record).get()));  // default-made
    } else {
      EXPECT_EQ(dialog->GetRecord(), nullptr);
    }
    ZAVCommandDeletion(dialog);
  }
}

TEST_F(DriverDialogs, TheBlocksParentBecomesTheFatherAndItsRecordIsEditedInPlace) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.lateType);
    Father father;
    ZAVSmartPtr<ZAVBaseUnknown> record = Record(e.record);
    ZAVPrintDriverDialogBlock block{&father, record.get(), 1, 1};
    ZAVPrintDriverDialog* dialog = Make(e.lateType, &block);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFather(), &father);
    EXPECT_EQ(dialog->GetRecord(), record.get());  // borrowed
    EXPECT_EQ(dialog->OwnsRecord(), 0);
    EXPECT_EQ(dialog->GetCustomPensFlag(), 1);
    EXPECT_EQ(dialog->GetSingleFormatFlag(), 1);
    const unsigned refs = record->GetRefCount();
    ZAVCommandDeletion(dialog);
    EXPECT_EQ(record->GetRefCount(), refs);  // never released by the dialog

    // A record of another kind is not taken for the dialog's own.
    ZAVSmartPtr<ZAVBaseUnknown> stranger(new ZAVBaseUnknown);
    stranger->Release();
    block.record = stranger.get();
    dialog = Make(e.lateType, &block);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->GetRecord(), stranger.get());
    EXPECT_EQ(dialog->OwnsRecord(), e.defaultRecord ? 1 : 0);
    ZAVCommandDeletion(dialog);
  }
}

// The printing core lays out 18 bytes; a factory that read the block as a whole
// struct would read past them (a sanitized run reports it).
TEST_F(DriverDialogs, AFactoryReadsTheBlocksEighteenBytesAndNothingBeyond) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.lateType);
    Father father;
    ZAVSmartPtr<ZAVBaseUnknown> record = Record(e.record);
    auto bytes = std::make_unique<unsigned char[]>(18);
    ZAVDialog* parent = &father;
    ZAVBaseUnknown* borrowed = record.get();
    std::memcpy(bytes.get(), &parent, sizeof parent);
    std::memcpy(bytes.get() + 8, &borrowed, sizeof borrowed);
    bytes[16] = 1;
    bytes[17] = 1;
    auto* made = static_cast<ZAVDialog*>(ZAVCreateLateType(e.lateType, bytes.get()));
    auto* dialog = dynamic_cast<ZAVPrintDriverDialog*>(made);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFather(), &father);
    EXPECT_EQ(dialog->GetRecord(), record.get());
    EXPECT_EQ(dialog->GetCustomPensFlag(), 1);
    EXPECT_EQ(dialog->GetSingleFormatFlag(), 1);
    ZAVCommandDeletion(dialog);
  }
}

TEST_F(DriverDialogs, OKTellsTheFatherAsEachDialogDoesThenEndsTheDialog) {
  for (const Expected& e : kExpected) {
    for (bool withRecord : {true, false}) {
      SCOPED_TRACE(std::string(e.lateType) + (withRecord ? " with a record" : " without a record"));
      Father father;
      ZAVSmartPtr<ZAVBaseUnknown> record = Record(e.record);
      ZAVPrintDriverDialogBlock block{&father, withRecord ? record.get() : nullptr, 0, 0};
      ZAVPrintDriverDialog* dialog = Make(e.lateType, &block);
      ASSERT_NE(dialog, nullptr);
      father.Listen(dialog);
      dialog->SetVisibility(ZAVDlgShow);
      ASSERT_EQ(ZAVDlgUser::PressOK(dialog), 1) << ZAVDlgUser::LastError();
      EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
      const bool told = withRecord ? e.okWithRecord : e.okWithoutRecord;
      EXPECT_EQ(father.heard, told ? std::vector<std::string>{"ZAVDlgDiaOKNotification"} : std::vector<std::string>{});
    }
  }
}

TEST_F(DriverDialogs, CancelAndWindowCloseLeaveTheRecordAndTellTheFatherOnlyWhereTheDialogDoes) {
  for (const Expected& e : kExpected) {
    for (bool close : {false, true}) {
      SCOPED_TRACE(std::string(e.lateType) + (close ? " window close" : " Cancel"));
      Father father;
      ZAVSmartPtr<ZAVBaseUnknown> record = Record(e.record);
      // A record that is not the default one, to see that nothing writes it back.
      for (const ZAVPrintOptionField& f : *ZAVFindPrintOptionRecord(e.record)->fields)
        if (f.kind == ZAVPrintOptionKind::Int) f.set(*record.get(), 1 - std::get<int>(f.defaultValue));
      const std::vector<ZAVPrintOptionValue> before = Fields(e.record, *record.get());
      ZAVPrintDriverDialogBlock block{&father, record.get(), 0, 0};
      ZAVPrintDriverDialog* dialog = Make(e.lateType, &block);
      ASSERT_NE(dialog, nullptr);
      father.Listen(dialog);
      dialog->SetVisibility(ZAVDlgShow);
      ASSERT_EQ(close ? ZAVDlgUser::CloseWindow(dialog) : ZAVDlgUser::PressCancel(dialog), 1) << ZAVDlgUser::LastError();
      EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
      EXPECT_EQ(Fields(e.record, *record.get()), before);
      std::vector<std::string> expected;
      if (e.fatherHearsOnClose) {
        // The pen table passes on what it received; the raster dialog always a window close.
        const bool pen = std::string(e.fatherHearsOnClose) == "ZAVDlgDiaCANCELNotification";
        expected.push_back(pen && close ? "ZAVDlgWindCloseNotification" : e.fatherHearsOnClose);
      }
      EXPECT_EQ(father.heard, expected);
    }
  }
}

// The printer configuration of a locked printer makes the OK of every dialog that
// answers "ZAVDlgDialog" insensitive: all eleven do, and then the user cannot
// accept and nothing reaches the record or the father.
TEST_F(DriverDialogs, ALockedConfigurationMakesTheOKOfEveryDriverDialogInsensitive) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.lateType);
    Father father;
    ZAVSmartPtr<ZAVBaseUnknown> record = Record(e.record);
    ZAVPrintDriverDialogBlock block{&father, record.get(), 0, 0};
    ZAVPrintDriverDialog* dialog = Make(e.lateType, &block);
    ASSERT_NE(dialog, nullptr);
    father.Listen(dialog);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVDialog* shown = dialog;
    ASSERT_EQ(std::string(shown->IsA()), ZAVDlgDialog::ClassName());
    static_cast<ZAVDlgDialog*>(shown)->SetOKSensitivity(ZAVDlgDisable);
    EXPECT_EQ(ZAVDlgUser::PressOK(dialog), 0);
    EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
    EXPECT_TRUE(father.heard.empty());
    EXPECT_EQ(ZAVDlgUser::PressCancel(dialog), 1);  // the way out stays
    EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  }
}

// What a locked driver dialog opens itself (the HP-GL/2 dialog's pen table, on the
// pens of the locked printer's driver) cannot be accepted either.
TEST_F(DriverDialogs, APenTableOpenedFromALockedDriverDialogCannotBeAcceptedEither) {
  Father father;
  ZAVPrintHPGL2Properties record;
  ZAVPrintDriverDialogBlock block{&father, &record, 0, 0};
  ZAVPrintDriverDialog* hpgl2 = Make("ZAVPrintHPGL2Dialog", &block);
  ASSERT_NE(hpgl2, nullptr);
  hpgl2->SetOKSensitivity(ZAVDlgDisable);
  ZAVPrintHPGLDialog* pens = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(hpgl2, record.GetHPGLProperties());
  ASSERT_NE(pens, nullptr);
  pens->SetVisibility(ZAVDlgShow);
  EXPECT_EQ(pens->GetOKSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(ZAVDlgUser::PressOK(pens), 0);
  EXPECT_TRUE(ZAVCommand::IsAlive(pens));
  // Opened from a dialog that can be accepted, it can be too.
  hpgl2->SetOKSensitivity(ZAVDlgEnable);
  pens = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(hpgl2, record.GetHPGLProperties());
  ASSERT_NE(pens, nullptr);
  EXPECT_EQ(pens->GetOKSensitivity(), ZAVDlgEnable);
  ZAVCommandDeletion(hpgl2);  // with the pen tables, its children
}

TEST_F(DriverDialogs, EachGeneratorOpensItsDriversDialogOnItsOwnRecord) {
  for (const ZAVUnicodeString& language : ZAVPrintDriverManager::GetAvailableLanguages()) {
    SCOPED_TRACE(language.Str());
    ZAVPrintFileGenerator* generator = ZAVPrintFileGenerator::GetGenerator(language);
    ASSERT_NE(generator, nullptr);
    Father father;
    ZAVDialog* shown = generator->CreateOptionsDialog(&father);
    auto* dialog = dynamic_cast<ZAVPrintDriverDialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetKind().lateType, generator->GetOptionsDialogLateType());
    EXPECT_EQ(dialog->GetRecord(), generator->GetDriverProperties());
    EXPECT_EQ(dialog->GetFather(), &father);
    EXPECT_EQ(dialog->GetCustomPensFlag() + dialog->GetSingleFormatFlag(), 0);
    ZAVCommandDeletion(dialog);
  }
  // The flags reach the factory as given.
  Father father;
  auto* raster = dynamic_cast<ZAVPrintDriverDialog*>(ZAVPrintFileGenerator::GetGenerator("RASTER")->CreateOptionsDialog(&father, 0, 5));
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->GetSingleFormatFlag(), 1);
  ZAVCommandDeletion(raster);
}

// A dialog whose OK is its own, as the plug-in and HP-GL import dialogs have it: it
// refuses the OK until its check passes, and tells the father in its own way.
struct OwnOKLog {
  int accept = 0, writes = 0;
  std::vector<int> told;  // what TellFather was given as written
};
class OwnOKDialog final : public ZAVPrintDriverDialogOf<ZAVPDPluginProperties> {
public:
  OwnOKDialog(const ZAVPrintDriverDialogBlock* block, OwnOKLog& log)
      : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::PDPlugin, block), _log(log) {}

protected:
  int AcceptOK() override { return _log.accept; }
  int WriteRecord() override {
    ++_log.writes;
    GetRecord()->SetPluginLibrary("libplugin.so");
    return 1;
  }
  void TellFather(ZAVNotification* ok, int written) override {
    _log.told.push_back(written);
    SendNotification(GetFather(), ok);
  }

private:
  OwnOKLog& _log;
};

TEST_F(DriverDialogs, ADialogsOwnOKCanKeepItOpenAndTellTheFatherItsWayWithOrWithoutARecord) {
  Father father;
  ZAVPDPluginProperties record;
  OwnOKLog log;
  ZAVPrintDriverDialogBlock block{&father, &record, 0, 0};
  OwnOKDialog* dialog = ZAVPrintDriverDialog::Make<OwnOKDialog>(&block, log);
  ASSERT_NE(dialog, nullptr);
  father.Listen(dialog);
  dialog->SetVisibility(ZAVDlgShow);
  ASSERT_EQ(ZAVDlgUser::PressOK(dialog), 1);  // refused: stays open, nothing written or told
  EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(log.writes, 0);
  EXPECT_EQ(record.GetPluginLibrary(), ZAVString());
  EXPECT_TRUE(father.heard.empty());
  log.accept = 1;
  ASSERT_EQ(ZAVDlgUser::PressOK(dialog), 1);
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(record.GetPluginLibrary(), ZAVString("libplugin.so"));
  EXPECT_EQ(log.told, std::vector<int>{1});
  EXPECT_EQ(father.heard, std::vector<std::string>{"ZAVDlgDiaOKNotification"});

  // Without a record nothing is written, but the father is still told, as the
  // dialog decides.
  OwnOKLog bare;
  bare.accept = 1;
  ZAVPrintDriverDialogBlock noRecord{&father, nullptr, 0, 0};
  dialog = ZAVPrintDriverDialog::Make<OwnOKDialog>(&noRecord, bare);
  ASSERT_NE(dialog, nullptr);
  father.heard.clear();
  father.Listen(dialog);
  dialog->SetVisibility(ZAVDlgShow);
  ASSERT_EQ(ZAVDlgUser::PressOK(dialog), 1);
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(bare.writes, 0);
  EXPECT_EQ(bare.told, std::vector<int>{0});
  EXPECT_EQ(father.heard, std::vector<std::string>{"ZAVDlgDiaOKNotification"});
}

TEST_F(DriverDialogs, ThePenTableOpensDirectlyOnAParentAndARecord) {
  Father father;
  ZAVPrintHPGLProperties pens;
  ZAVPrintHPGLDialog* dialog = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(&father, &pens);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetOpenerParent(), &father);
  EXPECT_EQ(dialog->GetFather(), &father);
  EXPECT_EQ(dialog->GetRecord(), &pens);
  ZAVCommandDeletion(dialog);
  dialog = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(&father, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->OwnsRecord(), 1);
  ZAVCommandDeletion(dialog);
  // Made by its late type, it keeps the block's parent too.
  ZAVPrintDriverDialogBlock block{&father, &pens, 0, 0};
  dialog = dynamic_cast<ZAVPrintHPGLDialog*>(Make("ZAVPrintHPGLDialog", &block));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetOpenerParent(), &father);
  ZAVCommandDeletion(dialog);
}

}  // namespace
