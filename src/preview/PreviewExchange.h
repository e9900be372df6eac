// What Orvane and its helper program (orvane-preview) say to each other through the helper's
// standard input and output: one request at a time, each answered by one preview. Every message
// is a frame: its length in four bytes, then that many bytes.
#pragma once

#include "PreviewImage.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

struct PreviewRequest {
  QString path;
  bool pdf = false;  // its first page, else the file as a picture
  QSize box;         // the preview is scaled to fit
};

// The largest frame either side accepts: a request is a path; an answer holds a picture no larger
// than the largest preview box, or a reason in words.
inline constexpr qint64 LargestRequest = 64 * 1024;
inline constexpr qint64 LargestAnswer = 16 * 1024 * 1024;
inline constexpr int LargestPreviewSide = 1024;

QByteArray EncodeRequest(const PreviewRequest& request);
QByteArray EncodeAnswer(const PreviewImage& preview);
// Nothing when the bytes are not a well-formed request or answer.
std::optional<PreviewRequest> DecodeRequest(const QByteArray& payload);
std::optional<PreviewImage> DecodeAnswer(const QByteArray& payload);

// Takes the first whole frame off `buffer` into `payload`.
enum class FrameState { Taken, Incomplete, TooLarge };
FrameState TakeFrame(QByteArray& buffer, qint64 largest, QByteArray& payload);
