// A city form's inspection in the starter databases, and what the recording
// printer drew of it.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/printing/PrintedReportFixture.h"

// A city's variant of a form: its starter type, the text that chooses the
// variant and the step counts of the type's positions.
struct FormCity {
    const char* name;
    const wchar_t* docType;
    int docTypeID;
    const wchar_t* cityText;
    std::vector<int> steps;
};

class FormTest : public PrintedReportTest {
protected:
    // An inspection of that type whose category at position c holds
    // stepCounts[c] steps; step k of position c is rated "^ck" with c and k
    // as one digit of base 36 each ("^1p": position 1, step 25; short enough
    // for a code cell) and
    // commented "<Cc.k>".
    int AddFormInspection(const std::wstring& docType, int docTypeID, const std::vector<int>& stepCounts);
    // Prints the form of that class on the inspection from page from to page
    // to; the form takes the options and then the arguments given.
    template <class Form, class... Arguments>
    void PrintFormPages(int inspectionID, int from, int to, const Arguments&... arguments)
    {
        PrintOptions& options = Options(inspectionID);
        options.fromPage = from;
        options.toPage = to;
        Form form(options, arguments...);
        form.Print();
    }
    // An inspection of the city's type with those step counts (the city's
    // own when none are given).
    int AddCity(const FormCity& city, const std::vector<int>& steps = {});
    // The city's starter type has its name and step counts.
    void ExpectStarterType(const FormCity& city) const;
    // Sets one step's fields (position c, step k) of the inspection.
    void SetStep(int inspectionID, int c, int k, const std::wstring& rating, const std::wstring& comments,
                 const std::wstring& materials = L"");

    // A choice of the "Condition" rating type that prints bold.
    void AddBoldChoice(const std::wstring& choice);
    // Sets the category comments of the category at position c.
    void SetCategoryComments(int inspectionID, int c, const std::wstring& comments);
    // Prints each page of 1 to pages alone and expects the texts of that
    // page of a full run, at the same places.
    void ExpectEachPageAloneAsInAFullRun(const std::function<void(int from, int to)>& print, int pages);

    // How many drawn texts are that text, and how many hold it.
    int TimesDrawn(const std::wstring& text) const;
    int TimesDrawnWithin(const std::wstring& part) const;
    // The first drawn call of the text; fails the test when there is none.
    KitCall Drawn(const std::wstring& text) const;
    // The left edges in inches, to 0.01, of the X marks drawn on a sheet.
    std::vector<double> MarksOn(int sheet) const;
    // Chooses a PDF file at that place as the printer; false when it cannot be chosen.
    bool ChoosePdfPrinter(const std::filesystem::path& pdf);
    // Every drawn call of the text on that sheet.
    std::vector<KitCall> DrawnAt(int sheet, const std::wstring& text) const;
    // The texts of the message boxes shown.
    std::vector<std::wstring> MessageTexts() const;
    // The step counts of the starter type's categories, in position order.
    std::vector<int> StarterStepCounts(int docTypeID) const;
    // An inspection of the starter type with its categories and steps as the
    // templates give them (titles, numbers, keywords as major systems, the
    // first choice of each step's rating type); every step commented so.
    int AddStarterInspection(const InspectionRow& setup, const std::wstring& comments);

    // Two categories of one step each, inspected, of the major systems "1A"
    // and "2A": two body pages of either Texas report, the notice on the first.
    void AddTwoTexasSections(int inspectionID);
    // A two-column type, which both Texas reports print.
    static constexpr int kTexasType = 3;

    // The marker "^ck" (kind R) or "<Cc.k>" that AddFormInspection gives a step.
    static std::wstring Mark(const wchar_t* kind, int c, int k);
};

// What a command-line tool (pdfinfo, pdftotext) writes to its output.
QString RunTool(const QString& program, const QStringList& arguments);
// Whether pdfinfo and pdftotext are installed.
bool PdfToolsInstalled();

// Inches from printer pixels of the recording device (300 a inch).
double Inches(int pixels);
