// Inspections, categories and steps written straight into the inspection
// database of a test's device folder with plain SQL, every value bound. The
// printed reports, the report files and the forms build their cases on it.
#pragma once

#include <string>

struct InspectionRow {
    int id = 0;  // 0: the builder's next identifier
    int docTypeID = 0;
    std::wstring docType = L"Home";
    std::wstring number = L"A-77";  // InspectionNum, the document number
    std::wstring generalComment;
    std::wstring date = L"2024-03-05 09:30:00";
    std::wstring dwellingAddress = L"12 Elm Street";
    std::wstring dwellingCSZ = L"Springfield, IL 62701";
    std::wstring clientName = L"Dana Client";
    std::wstring clientAddress = L"4 Oak Road";
    std::wstring clientCSZ = L"Shelbyville, IL 62565";
    std::wstring clientsAgent = L"Sam Agent";
    std::wstring realEstateCompany = L"Main Street Realty";
};

struct CategoryRow {
    int id = 0;  // 0: the builder's next identifier
    std::wstring number;
    std::wstring title;
    std::wstring comments;
    bool notPresent = false;
};

struct StepRow {
    StepRow() = default;
    StepRow(std::wstring number, std::wstring title, std::wstring rating, std::wstring comments)
        : number(std::move(number)), title(std::move(title)), rating(std::move(rating)), comments(std::move(comments))
    {
    }

    int id = 0;  // 0: the builder's next identifier
    std::wstring number;
    std::wstring title;
    std::wstring rating;
    std::wstring comments;
    std::wstring materials;
    std::wstring materialChoices;
    std::wstring picture;
    std::wstring ratingType = L"Condition";
    std::wstring majorSystem = L"Other";
    bool pictureBefore = false;
};

class InspectionBuilder {
public:
    // Each Add returns the row's identifier.
    int AddInspection(const InspectionRow& row);
    int AddCategory(int inspectionID, const CategoryRow& row);
    int AddStep(int categoryID, const StepRow& row);

private:
    int IdFor(int requested);

    int m_nextID = 100;
};
