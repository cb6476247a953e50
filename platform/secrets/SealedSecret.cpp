/*
 * Seals text with libsodium's secretbox under a key kept in a file, and opens it again. SealSecret
 * may create that key through DeviceKey; OpenSealedSecret may only read it, since a new key could
 * not open an old value. The stored text is the mark followed by base64 of nonce, authentication
 * tag and encrypted bytes, so everything but the key travels with the value.
 */
#include "platform/secrets/SealedSecret.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/DeviceFolder.h"

namespace {

// Marks the sealed form; the rest is base64 of the nonce and the sealed bytes.
constexpr std::wstring_view kMark = L"SBX1:";

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

bool ReadKey(const std::filesystem::path& path, Key& key)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only a file of exactly the key's length counts; with a shorter or longer one the key is left
    // unfilled.
    if (bytes.size() != key.size())
        return false;
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return true;
}

// A new random key, written to a file only the owner may read and linked
// into place only when no other key is there yet.
bool CreateKey(const std::filesystem::path& path)
{
    Key key;
    randombytes_buf(key.data(), key.size());
    std::filesystem::path temp = path;
    // The process id keeps two programs that start together from writing to the same temporary
    // file.
    temp += ".new." + std::to_string(::getpid());
    // The mode is given at creation, so there is no moment at which others could open the file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The key must be complete and on disk before it is linked, so that a crash cannot leave a
    // partial key under the final name.
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    sodium_memzero(key.data(), key.size());
    // link fails when another key appeared meanwhile: that one is used.
    const bool linked = written && ::link(temp.c_str(), path.c_str()) == 0;
    ::unlink(temp.c_str());
    // True says that some key is in place, not that it is the one made here; DeviceKey therefore
    // reads the file again.
    return linked || std::filesystem::exists(path);
}

// The device's key, made on first use when allowed.
bool DeviceKey(Key& key, bool create)
{
    // sodium_init may be called repeatedly: it gives 1 when already done and a negative number
    // only on failure.
    if (sodium_init() < 0)
        return false;
    const std::filesystem::path path = SecretKeyPath();
    if (ReadKey(path, key))
        return true;
    std::error_code error;
    if (!create || std::filesystem::exists(path, error))
        return false;  // a damaged key is never replaced
    return CreateKey(path) && ReadKey(path, key);
}

}  // namespace

std::filesystem::path SecretKeyPath()
{
    return GetDeviceRoot() / "secret.key";
}

bool IsSealedSecret(const CString& stored)
{
    // Only the mark is tested; text that carries it may still fail to open.
    return stored.str().starts_with(kMark);
}

bool SealSecret(const CString& plain, CString& stored)
{
    Key key;
    if (!DeviceKey(key, true))
        return false;
    std::string message = plain.ToUtf8();
    // 24 bytes of nonce, 16 of tag, then as many bytes as the message. An 8-byte secret gives 48
    // bytes, which are 64 base64 characters, or 69 with the mark.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
    // A nonce must not repeat under one key. A fresh random one also makes the same secret look
    // different each time it is sealed.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.data()), message.size(), box.data(),
                          key.data());
    sodium_memzero(key.data(), key.size());
    sodium_memzero(message.data(), message.size());
    std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating 0
    stored = CString(kMark) + CString::FromUtf8(text);
    return true;
}

bool OpenSealedSecret(const CString& stored, CString& plain)
{
    plain.Empty();
    if (!IsSealedSecret(stored))
        return false;
    const std::string text = CString(stored.str().substr(kMark.size())).ToUtf8();
    // Decoded bytes never outnumber their base64 characters; the extra one keeps the buffer from
    // being empty.
    std::vector<unsigned char> box(text.size() + 1);
    size_t size = 0;
    if (sodium_init() < 0 ||
        sodium_base642bin(box.data(), box.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        size < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return false;
    Key key;
    if (!DeviceKey(key, false))
        return false;
    std::string message(size - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // The tag is checked as part of opening, so a changed byte or another key gives false, and
    // plain stays empty.
    const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                                   box.data() + crypto_secretbox_NONCEBYTES,
                                                   size - crypto_secretbox_NONCEBYTES, box.data(), key.data()) == 0;
    sodium_memzero(key.data(), key.size());
    if (opened)
        plain = CString::FromUtf8(message);
    sodium_memzero(message.data(), message.size());
    return opened;
}
