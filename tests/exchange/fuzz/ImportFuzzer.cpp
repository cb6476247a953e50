// libFuzzer target: arbitrary bytes handed to the import as the contents of
// an export file, on a copy of the starter inspection database in a
// temporary device folder. Each input's staging is rolled back, so the
// database stays small however long the run. Messages are answered with OK.
//
//   fuzz_import -dict=tests/exchange/fuzz/export.dict CORPUS_COPY tests/exchange/fuzz/corpus
#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "datastore/Connections.h"
#include "datastore/DbTransaction.h"
#include "datastore/TableRecordset.h"
#include "exchange/InspectionImport.h"
#include "platform/files/DeviceFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"

namespace {

class SilentUi : public UiHook {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDOK; }
    bool ChooseFile(const FileChooserRequest&, CString&) override { return false; }
    bool ExecPrintDialog(QPrinter&, QWidget*) override { return false; }
    int RunDialog(QDialog&) override { return 2; }
};

void MakeDevice()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/moravel-fuzz-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    const fs::path documents = root / "My Documents";
    fs::create_directories(documents);
    for (const char* name : {"Template_Data.cdb", "Inspection_Data.cdb"})
        fs::copy_file(fs::path(MORAVEL_STARTER_DIR) / "My Documents" / name, documents / name);
    SetDeviceRoot(root);
    g_strTemplatePath = L"\\My Documents\\Template_Data.cdb";
    g_strInspectionPath = L"\\My Documents\\Inspection_Data.cdb";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    static SilentUi ui;
    SetUiHook(&ui);
    MakeDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CDbTransaction run(INSPECTION_DATABASE);
    ImportInspectionBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    run.Rollback();
    return 0;
}
