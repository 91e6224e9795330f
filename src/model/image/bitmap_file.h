// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Own-task files: the board saved as a Windows bitmap and pictures opened
// back onto the board.
namespace BitmapFile {
// Pictures announcing more than this are refused before any pixel is read.
constexpr int kAllocationLimitMB = 256;
// The board image's extent: opened pictures are cut there.
constexpr int kBoardSide = 601;
// Pictures announcing more pixels than a camera photograph of 6000 x 4000
// are refused before decoding: only their top-left corner would show on the
// board, and decoding them would cost seconds and far more memory than the
// allocation limit (a JPEG decoder's buffers lie outside it).
constexpr qint64 kLargestPixels = qint64(6000) * 4000;
// Each scan of a JPEG passes over the whole picture. Encoders write about
// ten; a JPEG with more than these many scans, or more than their share of
// kScanPixels for its size (16 for the largest picture), is refused.
constexpr int kMostJpegScans = 100;
constexpr qint64 kScanPixels = 16 * kLargestPixels;

// The picture as a Windows bitmap file: "BM", a 40-byte information header,
// 24 bits per pixel, uncompressed, bottom row first.
QByteArray encodeBmp24(const QImage& picture);

// Writes the picture to `path` as encodeBmp24 does. The old file is replaced
// only once the new one is complete; a failure leaves it untouched and
// throws PinnwerkError.
void save(const QImage& picture, const QString& path);
// Writes a file's bytes (an encoded bitmap) as save does; the reason for a
// failure is written in the language.
void saveFile(const QByteArray& file, const QString& path, Language language = Language::German);

// Decodes the common kind of Windows bitmap directly: uncompressed
// (BI_RGB), 8 bits per pixel with a colour table, or 24 or 32 bits per
// pixel, bottom-up or top-down. The result is
// in the canvas format, cut at maxSide x maxSide. Nothing for any other kind
// or for data that does not hold what its headers announce.
std::optional<QImage> decodePlainBmp(const QByteArray& bytes, int maxSide);

// A top-down 32-bit bitmap (BI_RGB) of at most kBoardSide x kBoardSide, its
// pixels on a 4-byte boundary, holds its rows as the canvas format does: the
// picture is then shown from the data itself, without decoding. The data
// must outlive the picture and every unchanged copy of it, as the pictures
// built into the program do; the first change to a copy copies the pixels.
// The fourth byte of every pixel must be 0xFF, as the build makes sure for
// the pictures it builds in; it is not checked here, so that the picture is
// read no sooner than it is drawn. Nothing for any other kind of data.
std::optional<QImage> viewPlainBmp(const QByteArray& bytes);

// Why a picture could not be opened, in the words a user is told.
enum class OpenFailure {
    NotAPicture, // no picture of a kind that can be read, or a damaged one
    TooLarge,    // more pixels than the board may hold in memory
    Missing,     // the file is no longer there
    Unreadable,  // there, but may not be read
};

// Reads a picture, its kind chosen by the extension, into the canvas format,
// cut at kBoardSide x kBoardSide. Pictures beyond kLargestPixels and JPEGs
// of too many scans are refused before decoding. Nothing when it cannot be
// read; the reason goes to the standard error stream as one line, and its
// kind to `failure`.
std::optional<QImage> open(const QString& path, OpenFailure* failure = nullptr);
} // namespace BitmapFile
