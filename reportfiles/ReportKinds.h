// Report kinds of the RTF export (the printed reports number theirs apart).
#pragma once

constexpr int RTF_KIND_SUMMARY = 0;
constexpr int RTF_KIND_INSPECTION = 1;
constexpr int RTF_KIND_MAJOR_SYSTEMS = 2;
