// A device that has been in use for years: background inspections of 100
// steps each (10 categories of 10 steps) under the inspections the benches
// work on, built with raw SQLite in one transaction per file and kept in the
// bench's device folder for the run.
//  - the worked inspection (WORKED_INSPECTION): 3,000 steps in 40 categories,
//    duplicated, deleted and stepped through in the step sheet;
//  - the merge target (TARGET_INSPECTION): the same categories and step
//    titles, every other step rated;
//  - the staged import (STAGED_INSPECTION): the same 3,000 steps in the
//    staging tables, with comments.
#pragma once

#include <filesystem>

constexpr int BIG_STEPS = 3000;
constexpr int BIG_CATEGORIES = 40;
constexpr int BIG_STEPS_PER_CATEGORY = BIG_STEPS / BIG_CATEGORIES;
constexpr int BACKGROUND_STEPS_PER_INSPECTION = 100;

constexpr int SMALL_DEVICE_STEPS = 20000;
constexpr int LARGE_DEVICE_STEPS = 200000;

// The inspections above the background ones, which are numbered from 1.
constexpr int WORKED_INSPECTION = 900001;
constexpr int TARGET_INSPECTION = 900002;
constexpr int STAGED_INSPECTION = 900003;
// The first category of the worked inspection and its first two steps.
constexpr int WORKED_FIRST_CATEGORY = 9000000;
constexpr int SHEET_FIRST_STEP = 9000000;
constexpr int SHEET_STEP_TEMPLATE = 7000;

// The files of a device of `backgroundSteps` steps besides the three
// inspections above, with the indexes of this version.
std::filesystem::path DeviceFile(int backgroundSteps);
// The same device as the previous version left it: only the parent-column
// indexes (the categories of an inspection, the steps of a category and so
// on), none on the identifier columns.
std::filesystem::path PreviousVersionFile(int backgroundSteps);
// The template database all of them use.
std::filesystem::path TemplateFile();
// The export file of the staged inspection's rows, as Export Inspection
// writes one ("\My Documents\Exported_.rtf" of the device folder).
std::filesystem::path ExportFile();

// Builds the template database and the files of both device sizes in the
// device folder's "My Documents"; the large device is also
// "Inspection_Data.cdb" there, the file start-up opens.
void BuildLargeDevices(const std::filesystem::path& root);

// The program's inspection database becomes `file` (of the device folder);
// the connections of this thread are opened afresh.
void UseInspectionFile(const std::filesystem::path& file);
