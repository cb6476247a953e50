// The eight views the main frame switches among, by kind (m_nViewKind).
#pragma once

enum ViewKind : int {
    VIEW_INSPECTION_SETUP = 1,   // CMoravelView, first setup page
    VIEW_INSPECTION_SETUP2 = 2,  // CInspectionSetupView2, second setup page
    VIEW_CATEGORY_LIST = 3,      // CCategoryView
    VIEW_STEP_LIST = 4,          // StepListCtrlView
    VIEW_INSPECTION_LIST = 5,    // CInspectionOverview
    VIEW_REVIEW_COMMENTS = 6,    // CReviewCommentsView
    VIEW_CATEGORY_FORM = 7,      // CCategoryForm
    VIEW_HTML_REPORT = 8,        // CHTMLView
};

constexpr int FIRST_VIEW_KIND = VIEW_INSPECTION_SETUP;
constexpr int LAST_VIEW_KIND = VIEW_HTML_REPORT;
