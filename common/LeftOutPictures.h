// The pictures a report run leaves out, and why, so that the user is told
// once, when the run ends, rather than finding them missing on paper.
#pragma once

#include <vector>

#include "platform/text/CString.h"

enum class PictureTrouble { None, Missing, NotAPicture };

// Why a picture file gives no picture: Missing when it cannot be opened,
// NotAPicture when it holds no picture the program can read (its header or
// its data), else None. The data are decoded at a small size.
PictureTrouble CheckPictureFile(const CString& path);

// The words that name a left-out picture: its path and why, as in
// "\My Documents\roof.jpg (the file cannot be found)".
CString LeftOutPictureLine(const CString& path, PictureTrouble trouble);
// The same as a sentence of its own, for where the picture would stand:
// "The report leaves out this picture: " and the line.
CString LeftOutPictureNote(const CString& path, PictureTrouble trouble);

class CLeftOutPictures {
public:
    // Each path is kept once, with the first trouble given for it.
    void Add(const CString& path, PictureTrouble trouble);
    bool IsEmpty() const { return m_pictures.empty(); }
    // One line a picture: its path and why it was left out.
    CString Message() const;

private:
    struct LeftOut {
        CString path;
        PictureTrouble trouble;
    };
    std::vector<LeftOut> m_pictures;
};

// The run in progress while the object lives (report runs are made on the
// user-interface thread): the pictures noted meanwhile are kept in it. A run
// started inside another collects for itself until it ends.
class CLeftOutPicturesRun {
public:
    CLeftOutPicturesRun();
    ~CLeftOutPicturesRun();
    CLeftOutPicturesRun(const CLeftOutPicturesRun&) = delete;
    CLeftOutPicturesRun& operator=(const CLeftOutPicturesRun&) = delete;

    const CLeftOutPictures& Pictures() const { return m_pictures; }

private:
    CLeftOutPictures m_pictures;
    CLeftOutPictures* m_pOuter;
};

// Keeps the picture in the current run; nothing without one.
void NoteLeftOutPicture(const CString& path, PictureTrouble trouble);
// CheckPictureFile, noting the picture when it has a trouble; true when the
// file holds a picture.
bool CheckAndNotePicture(const CString& path);
