// The printed wording of the Minneapolis and Hopkins truth-in-sale
// disclosure report. Line counts and line lengths are fixed by the form: the
// positions below a text depend on them.
#pragma once

#include <vector>

using TextLines = std::vector<const wchar_t*>;

// What differs between the two cities.
struct MinneapolisCityTexts {
    const wchar_t* title;   // page A's title, 12 pt
    TextLines declaration;  // the owner's declaration above the comment box
    TextLines rrNote;       // the first line beside "RR", then the lines below
    TextLines permitNote;   // after "may", then the lines below it
    // The numbered statements of page A. On the Minneapolis form the second
    // line of statement 2 ends with an underlined aside.
    std::vector<TextLines> statements;
    const wchar_t* statementTwoAside;  // nullptr: none
    TextLines certification;           // 7 pt
    const wchar_t* ordersLabel;
    const wchar_t* ordersText;
    const wchar_t* pageARevision;
    double pageARevisionX;
    const wchar_t* pagesBCDRevision;
};

// What both cities print alike.
struct MinneapolisSharedTexts {
    const wchar_t* readNotice;   // beside page A's title: 74 characters
    TextLines zoningNote;        // 7 pt
    const wchar_t* commentNote;  // 72 characters, underlined
    TextLines handoutNote;
    TextLines garageDoorNote;  // 8 pt, under the garage heading
};

// Page E: the supplemental consumer information, one line a text.
struct ConsumerInfoTexts {
    const wchar_t* introduction;
    TextLines leadPaint;  // the first line beside the heading
    TextLines leadPoints[3];
    TextLines rentalNotice;       // the first line beside the heading; "A change" ends the last
    const wchar_t* rentalChange;  // bold
    TextLines unlicensed;         // after "Operation of an unlicensed"
    TextLines utilities;          // the first line beside the heading
    const wchar_t* taxes;
    const wchar_t* assessments;
    TextLines assessmentOffices;
    const wchar_t* homesteadPhone;
    const wchar_t* housingPhone;
    TextLines fairHousing;  // the first line beside the heading, the last a telephone number
    TextLines closing;
};

// Page F: the information sheet for sellers. Where one line of the sheet
// holds several texts, they are listed in the order they are drawn.
struct SellerInfoTexts {
    const wchar_t* opening;
    const wchar_t* sellersLine;
    TextLines showing;  // 126 and 36 characters
    const wchar_t* keepCopy;
    TextLines topPortion;
    TextLines noRepairs;       // 58, 23, 29
    TextLines packet;          // 26, 99
    TextLines packetLeadIn;    // 27, then the five lines of the packet
    TextLines repaired;        // 58, 25, 28
    TextLines buyerTakesOver;  // 122, then 30 and 20 on the next line
    TextLines closing;         // 16 and 94 on one line, then 38
    const wchar_t* certificateIssued;
    TextLines keepCertificate;  // 107, 77
    TextLines acknowledgement;  // 107, 109
    TextLines filing;           // 53 and 49 on one line, then 57
    const wchar_t* completion;
    TextLines resale;  // 49 and 49 on one line, then 121
    const wchar_t* schedulingInstruction;
    std::vector<TextLines> instructions;
    TextLines pendingOrders;
    const wchar_t* pointer;
};

const MinneapolisCityTexts& MinneapolisTexts();
const MinneapolisCityTexts& HopkinsTexts();
const MinneapolisSharedTexts& SharedDisclosureTexts();
const ConsumerInfoTexts& ConsumerInformation();
const SellerInfoTexts& SellerInformation();
