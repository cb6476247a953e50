// libFuzzer target: arbitrary bytes handed to the import as the contents of
// an export file, on a copy of the starter inspection database in a
// temporary device folder. Each input's staging is rolled back, so the
// database stays small however long the run. Messages are answered with OK.
//
//   fuzz_import -dict=tests/exchange/fuzz/export.dict CORPUS_COPY tests/exchange/fuzz/corpus
#include <cstdint>
#include <string_view>

#include "datastore/Connections.h"
#include "datastore/DbTransaction.h"
#include "datastore/TableRecordset.h"
#include "exchange/InspectionImport.h"
#include "tests/exchange/fuzz/FuzzDevice.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzDevice(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CDbTransaction run(INSPECTION_DATABASE);
    ImportInspectionBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    run.Rollback();
    return 0;
}
