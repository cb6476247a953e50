// The comment picker: taps number rows in order, a second tap takes the
// number back and closes the gap, the mark toggles on a picked row, and the
// picked entries come back whole in number order.
#include <gtest/gtest.h>

#include <QPushButton>

#include "editor/dialogs/CommentPickerDlg.h"
#include "tests/editor/EditorFixture.h"

namespace {

using Column = CCommentPickerListCtrl::Column;

class CommentPickerTest : public EditorTest {
protected:
    // Runs the picker on the entries with the taps (row, column), closed by
    // OK or "Delete"; the ordered selection as "text=mark" pieces.
    std::string Pick(const std::vector<std::pair<int, Column>>& taps, bool viaDelete = false)
    {
        ui.QueueDialog([&](QDialog& dialog) {
            auto& list = static_cast<CCommentPickerDlg&>(dialog).List();
            for (const auto& [row, column] : taps)
                list.TapRow(row, column);
            if (viaDelete)
                ClickButton(dialog, CCommentPickerDlg::IDC_DELETE);
            else
                PressOk(dialog);
            return dialog.result();
        });
        if (picker.DoModal() != IDOK)
            return "cancelled";
        CStringArray texts, marks;
        picker.GetOrderedSelection(texts, marks);
        std::string picked;
        for (int i = 0; i < texts.GetSize(); ++i)
            picked += texts[i].Left(3).ToUtf8() + "=" + marks[i].ToUtf8() + " ";
        return picked;
    }

    CCommentPickerDlg picker;
};

TEST_F(CommentPickerTest, TapsNumberRenumberAndMarkTheRows)
{
    CStringArray entries;
    for (const wchar_t* text : {L"A", L"B", L"C"})
        entries.Add(text);
    picker.SetComments(entries);
    const struct {
        std::vector<std::pair<int, Column>> taps;
        const char* picked;
    } cases[] = {
        {{{2, Column::COLUMN_TEXT}, {0, Column::COLUMN_TEXT}, {1, Column::COLUMN_NUMBER}}, "C=true A=true B=true "},
        {{{0, Column::COLUMN_SUMMARY}, {0, Column::COLUMN_SUMMARY}}, "A=false "},  // picked, then the mark off
        // C, A, B; A taken back: C 1, B 2; the next tap gives 3.
        {{{2, Column::COLUMN_TEXT},
          {0, Column::COLUMN_TEXT},
          {1, Column::COLUMN_TEXT},
          {0, Column::COLUMN_NUMBER},
          {0, Column::COLUMN_TEXT}},
         "C=true B=true A=true "},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pick(c.taps), c.picked) << c.picked;
    EXPECT_FALSE(picker.m_bDelete);
    EXPECT_TRUE(picker.findChild<QPushButton*>(QString::number(CCommentPickerDlg::IDC_DELETE))->isVisibleTo(&picker));
}

TEST_F(CommentPickerTest, DeleteClosesAsOkWithItsFlagAndCanBeHidden)
{
    CStringArray entries;
    entries.Add(L"A");
    picker.SetComments(entries);
    EXPECT_EQ(Pick({}, true), "");
    EXPECT_TRUE(picker.m_bDelete);

    picker.m_bHideDelete = true;
    EXPECT_EQ(Pick({{0, Column::COLUMN_TEXT}}), "A=true ");
    EXPECT_FALSE(picker.m_bDelete);  // cleared when it opens
    EXPECT_FALSE(picker.findChild<QPushButton*>(QString::number(CCommentPickerDlg::IDC_DELETE))->isVisibleTo(&picker));
}

TEST_F(CommentPickerTest, ALongEntryShowsCutAndComesBackWhole)
{
    const CString text = CString(L"x") + CString(std::wstring(300, L'y').c_str());
    CStringArray entries;
    entries.Add(text);
    picker.SetComments(entries);
    ui.QueueDialog([](QDialog& dialog) {
        auto& list = static_cast<CCommentPickerDlg&>(dialog).List();
        EXPECT_EQ(list.GetItemText(0, Column::COLUMN_TEXT).GetLength(), 254);
        list.TapRow(0, Column::COLUMN_TEXT);
        return PressOk(dialog);
    });
    ASSERT_EQ(picker.DoModal(), IDOK);
    CStringArray texts, marks;
    picker.GetOrderedSelection(texts, marks);
    ASSERT_EQ(texts.GetSize(), 1);
    EXPECT_EQ(texts[0].GetLength(), 301);
}

}  // namespace
