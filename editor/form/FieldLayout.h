// Where the category form puts its fields: two columns of six per page, at
// x 25 and 335 pixels, from y 60 in steps of 50.
#pragma once

#include <vector>

struct FieldPlace {
    int x = 0;
    int y = 0;  // the label's top; the entry sits 23 pixels below
    int page = 0;
};

struct FieldLayout {
    std::vector<FieldPlace> places;  // one per field, in field order
    // Per page, the index in the control list (two entries per field) one
    // past the page's last control; a form without fields has one page.
    std::vector<unsigned> pageEnds;
};

FieldLayout LayoutFields(int fieldCount);
