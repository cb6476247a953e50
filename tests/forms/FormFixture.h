// A city form's inspection in the starter databases, and what the recording
// printer drew of it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/printing/PrintedReportFixture.h"

class FormTest : public PrintedReportTest {
protected:
    // An inspection of that type whose category at position c holds
    // stepCounts[c] steps; step k of position c is rated "<Rc.k>" and
    // commented "<Cc.k>".
    int AddFormInspection(const std::wstring& docType, int docTypeID, const std::vector<int>& stepCounts);
    // Sets one step's fields (position c, step k) of the inspection.
    void SetStep(int inspectionID, int c, int k, const std::wstring& rating, const std::wstring& comments,
                 const std::wstring& materials = L"");

    // How many drawn texts are that text, and how many hold it.
    int TimesDrawn(const std::wstring& text) const;
    int TimesDrawnWithin(const std::wstring& part) const;
    // The first drawn call of the text; fails the test when there is none.
    KitCall Drawn(const std::wstring& text) const;
    // The texts of the message boxes shown.
    std::vector<std::wstring> MessageTexts() const;
    // The step counts of the starter type's categories, in position order.
    std::vector<int> StarterStepCounts(int docTypeID) const;

    // The marker "<Rc.k>" or "<Cc.k>" that AddFormInspection gives a step.
    static std::wstring Mark(const wchar_t* kind, int c, int k);
};

// What a command-line tool (pdfinfo, pdftotext) writes to its output.
QString RunTool(const QString& program, const QStringList& arguments);

// Inches from printer pixels of the recording device (300 a inch).
double Inches(int pixels);
