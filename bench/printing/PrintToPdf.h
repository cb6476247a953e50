// What the printing benches share: a report of the bench inspection printed
// to a PDF file, and the camera photos its steps name.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "printing/PagedReport.h"
#include "printing/PrintOptions.h"

using ReportMaker = std::function<std::unique_ptr<CPagedReport>(PrintOptions&)>;

// Prints the report of inspection 1, every category chosen, to the PDF file
// the print dialog is given; its page count.
int PrintInspectionToPdf(const QString& pdfPath, const ReportMaker& make, const CString& ratingFilter = CString());

// The file of photo n in the device folder's My Documents.
std::filesystem::path BenchPhotoPath(const std::filesystem::path& root, int n);
// Writes photos 0 to count - 1, each 1600 x 1200.
void WriteBenchPhotos(const std::filesystem::path& root, int count);
