// A city form whose PDF file cannot be written whole: the user is told, the
// message naming the file, instead of "Finished Printing", and the chosen
// name keeps what it held.
#include <gtest/gtest.h>

#include "forms/CityEvalReport.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/FileRoom.h"

namespace {

class FormPrintFailureTest : public FormTest {
protected:
    std::vector<std::wstring> PrintBloomington(const std::filesystem::path& pdf, size_t room)
    {
        EXPECT_TRUE(ChoosePdfPrinter(pdf));
        const int id = AddFormInspection(L"Bloomington", 40, {2, 19, 12, 12, 3, 9, 7, 2, 6});
        const size_t shown = ui.Messages().size();
        {
            const FileRoom disk(room);
            CCityEvalReport(Options(id), L"Bloomington").Print();
        }
        const std::vector<std::wstring> all = MessageTexts();
        return {all.begin() + long(shown), all.end()};
    }

    // The file is named once, and no message says the form was printed.
    static void ExpectFailureSaid(const std::vector<std::wstring>& messages, const std::filesystem::path& pdf)
    {
        int naming = 0;
        for (const std::wstring& message : messages) {
            naming += message.find(pdf.wstring()) != std::wstring::npos ? 1 : 0;
            EXPECT_NE(message, L"Finished Printing");
        }
        EXPECT_EQ(naming, 1) << (messages.empty() ? "" : CString(messages.back()).ToUtf8());
    }
};

TEST_F(FormPrintFailureTest, AFormThatDoesNotReachItsFileIsSaidAndLeavesTheEarlierFile)
{
    device.WriteFile("My Documents/form.pdf", "earlier form");
    const std::filesystem::path pdf = device.HostPath("My Documents/form.pdf");
    ExpectFailureSaid(PrintBloomington(pdf, 3000), pdf);
    EXPECT_EQ(device.ReadFile("My Documents/form.pdf"), "earlier form");
}

TEST_F(FormPrintFailureTest, AFormIntoAReadOnlyFolderIsSaid)
{
    ExpectFailureSaid(PrintBloomington("/sys/form.pdf", RLIM_INFINITY), "/sys/form.pdf");
    EXPECT_FALSE(std::filesystem::exists("/sys/form.pdf"));
}

}  // namespace
