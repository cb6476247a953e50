// Pictures being made on worker threads while a writer goes on writing, kept
// in file order. Each picture has its place: the bytes written from
// BeginPicture to EndPicture (the row or paragraph that holds it), with its
// data among them; a picture whose data cannot be made is left out with its
// place, or has other bytes stand in for its data when it was given some.
// The bytes written after a place wait behind it.
//
// At most kPicturesInHand pictures are made or held at once, whatever the
// number of cores: beginning one more waits for the oldest. A camera photo
// in hand takes some tens of megabytes while it is decoded and encoded
// again, so this bounds the memory of an export with photos.
#pragma once

#include <deque>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/CString.h"

class RtfPictureQueue {
public:
    static constexpr size_t kPicturesInHand = 4;

    bool IsEmpty() const { return m_pending.empty(); }
    // Opens the place of the picture of that file. First moves the leading
    // pictures that are done to out, then, while kPicturesInHand are in
    // hand, waits for the oldest.
    void BeginPicture(const CString& file, std::string& out);
    // Whether a place is open.
    bool IsPictureOpen() const { return !m_pending.empty() && m_pending.back().open; }
    // The data of the open place's picture to come (lowercase hexadecimal
    // pairs), or nothing when the picture cannot be made: then `instead`
    // stands in the place, or without it the place is left out.
    void SetData(std::future<std::optional<std::string>> data, std::optional<std::string> instead = std::nullopt);
    // Closes the open place; nothing when none is open.
    void EndPicture();
    // Bytes of the open place, else bytes after the last place.
    void Append(std::string_view bytes);
    // Moves the leading pictures that are done (their places, or nothing for
    // those left out) with the bytes after each, to out: every one when wait
    // is set. A place still open stays.
    void TakeReady(std::string& out, bool wait);
    // The files of the pictures left out since the last call.
    std::vector<CString> TakeLeftOut();
    // Waits for the work in hand and forgets it.
    void Clear();
    // The bytes held after the last place.
    size_t TailSize() const { return m_pending.empty() ? 0 : m_pending.back().after.size(); }

private:
    struct Pending {
        CString file;
        std::string before;  // the place's bytes before the data
        std::future<std::optional<std::string>> data;
        std::optional<std::string> instead;  // in place of data that cannot be made
        std::string within;                  // the place's bytes after the data
        bool open = true;
        std::string after;
    };
    void TakeFirst(std::string& out);

    std::deque<Pending> m_pending;
    std::vector<CString> m_leftOut;
};
