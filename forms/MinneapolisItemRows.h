// The builder of the item pages' lines, private to the disclosure report.
#pragma once

#include <vector>

#include "forms/MinneapolisLayout.h"
#include "forms/MinneapolisReport.h"

// An item page's lines in the form's order, numbered as they go: an item
// takes the next item number and the next step, a sub-item the letter after
// the last number's and the next step, a values line the next two steps; a
// note takes neither.
class CMinneapolisReport::ItemRows {
public:
    // Items from firstNumber, their steps from 0; subIndent: the blanks
    // before a sub-item's letter.
    ItemRows(int firstNumber, const wchar_t* subIndent) : m_nNext(firstNumber), m_subIndent(subIndent) {}

    // "25. Walls", its cells from the next step.
    ItemRows& Item(const wchar_t* text, Cell cell) { return Number(text, cell); }
    // A numbered line whose cells stand on the line below it (Continued).
    ItemRows& Heading(const wchar_t* text) { return Number(text, Cell::None); }
    // The line below a heading with the heading's number and the next step.
    ItemRows& Continued(const wchar_t* text, Cell cell, int size = 9)
    {
        return Add({m_number, text, cell, m_nStep++, size});
    }
    // "a) Operable" under the last number: "17a".
    ItemRows& Sub(const wchar_t* text, Cell cell)
    {
        const CString letter(wchar_t(L'a' + m_nSub++));
        return Add({m_number + letter, CString(m_subIndent) + letter + L") " + text, cell, m_nStep++});
    }
    ItemRows& Note(const wchar_t* text, int size = 9, int flags = MinneapolisLayout::kPlain)
    {
        return Add({L"", text, Cell::None, -1, size, flags});
    }
    // A line with two blanks filled by the next two steps at x and secondX.
    ItemRows& Values(const wchar_t* text, double x, double secondX)
    {
        ItemRows& rows = Add({L"", text, Cell::Values, m_nStep, 9, MinneapolisLayout::kPlain, m_nStep + 1, x, secondX});
        m_nStep += 2;
        return rows;
    }
    // A step the page does not print (the comment column still may).
    ItemRows& SkipStep()
    {
        ++m_nStep;
        return *this;
    }
    std::vector<ItemLine> Lines() const { return m_lines; }

private:
    ItemRows& Add(ItemLine line)
    {
        m_lines.push_back(std::move(line));
        return *this;
    }
    // The item number and its text; one digit is followed by three blanks
    // so that the texts of items 1 to 9 line up with those of 10 and on.
    ItemRows& Number(const wchar_t* text, Cell cell)
    {
        m_number.Format(L"%i", m_nNext++);
        m_nSub = 0;
        const CString label = m_number + (m_number.GetLength() == 1 ? L".   " : L". ");
        if (cell == Cell::None)
            return Add({L"", label + text});
        return Add({m_number, label + text, cell, m_nStep++});
    }

    int m_nNext;
    const wchar_t* m_subIndent;
    int m_nStep = 0;
    int m_nSub = 0;
    CString m_number;
    std::vector<ItemLine> m_lines;
};
