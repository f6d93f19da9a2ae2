#pragma once
// The process-wide key registry and AES-256-CBC encryption. Keys are registered once and then named by a random
// 32-bit handle, so no key bytes travel through the rest of the program.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class TMyEncryption {
 public:
  // Registers a copy of `key` under a new non-zero handle. Any length is kept; only 32-byte keys encrypt.
  static uint32_t addOpenSSLKey(const std::vector<unsigned char>& key);
  // Registers 32 fresh random bytes; 0 (and nothing registered) when the random source fails.
  static uint32_t generateOpenSSLKey();
  // Copies the key of `handle` into `key`; false and `key` untouched when the handle is unknown.
  static bool getOpenSSLKey(unsigned handle, std::vector<unsigned char>& key);
  // Forgets a session key and wipes its bytes; false for an unknown handle and for the built-in key, which
  // stored passwords need for the whole life of the process.
  static bool removeOpenSSLKey(unsigned handle);

  // Registers the built-in key; the program entry calls it once before any role runs.
  static void initSimpleEncryption(std::vector<unsigned char> key);
  // Handle of the built-in key, 0 before initSimpleEncryption.
  static uint32_t simpleEncKeyHandle();

  // The built-in key the host should register: the content of the key file when a trusted one exists (see
  // simpleEncKeyFilePath), otherwise GlobalConst::SimpleCryptKey.
  static std::vector<unsigned char> loadSimpleEncryptionKey();
  // "host_key.bin" in the machine-wide options folder. Trusted only when it is a regular file (not a link) of
  // exactly 32 bytes, owned by root or by this process's user, with no group or other permissions.
  static QString simpleEncKeyFilePath();

  // One AES-256-CBC pass with PKCS#7 padding. `out` is cleared first; false when the key is not 32 bytes, the IV
  // not 16 bytes, or OpenSSL fails (for decryption: wrong key or damaged data). Empty input gives empty output.
  static bool aesEncryptData(std::vector<unsigned char>& key, std::vector<unsigned char>& iv,
                             std::vector<unsigned char>& in, std::vector<unsigned char>& out);
  static bool aesDecryptData(std::vector<unsigned char>& key, std::vector<unsigned char>& iv,
                             std::vector<unsigned char>& in, std::vector<unsigned char>& out);

  // Replaces `data` by the block [int32 version, little-endian][16-byte random IV][ciphertext]; on failure
  // `data` is unchanged.
  static bool encryptData(int version, unsigned handle, std::vector<unsigned char>& data);
  // Replaces a block by its plaintext; the version word is not examined. On failure `data` is unchanged.
  static bool decryptData(unsigned handle, std::vector<unsigned char>& data);

 private:
  static bool aesPass(bool encrypt, const std::vector<unsigned char>& key, const std::vector<unsigned char>& iv,
                      const std::vector<unsigned char>& in, std::vector<unsigned char>& out);

  static std::map<uint32_t, std::vector<unsigned char>> fOpenSSLKeys;
  // Guards the map and the built-in handle; cipher passes run on a copy of the key, outside it.
  static std::recursive_mutex fMutex;
  static uint32_t fSimpleEncKeyHandle;
};

// The registry for Qt byte arrays and strings, writing blocks with the program's version word.
class TMyEncryptionQt {
 public:
  // On success `data` holds the block; on failure it is unchanged.
  static bool encryptData(unsigned handle, QByteArray& data);
  // On success `data` holds the plaintext; on failure it is unchanged.
  static bool decryptData(unsigned handle, QByteArray& data);
  // Encrypts the UTF-16LE code units of `text`; `out` is cleared first and stays empty on failure.
  static bool encryptStrUtf16(unsigned handle, QString text, QByteArray& out);
  // Decrypts a copy of `in` and reads it as UTF-16LE (an odd last byte is dropped); `out` is cleared first and
  // stays empty on failure. `in` is never changed.
  static bool decryptStrUtf16(unsigned handle, QByteArray& in, QString& out);
};
