// The report logo of the options row, drawn as large as fits the top left
// corner of a page (0 to 1.0 in. down, 0.1 to 3.0 in. across), keeping its
// shape. Nothing without a logo.
#pragma once

class CPrintPage;

void PrintReportLogo(CPrintPage& page);
