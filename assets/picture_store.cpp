/*
 * Keeps one static image slot and one once_flag per picture id, so returned references stay valid
 * and different pictures can decode at the same time.
 */
#include "picture_store.h"

#include "gif_decode.h"
#include "picture_files.h"

#include <QFile>

#include <array>
#include <mutex>

namespace assets {

namespace {

QString resourcePath(PictureId id)
{
    return QStringLiteral(":/pictures/") + QString::fromLatin1(pictureFile(id));
}

}  // namespace

const QImage& picture(PictureId id)
{
    static std::array<QImage, kPictureCount> decoded;
    static std::array<std::once_flag, kPictureCount> once;
    const auto at = static_cast<std::size_t>(id);
    // A file that does not open still uses up the flag, so later calls return the null image
    // without another try.
    std::call_once(once[at], [id, &slot = decoded[at]] {
        QFile file(resourcePath(id));
        if (file.open(QIODevice::ReadOnly))
            slot = decodeGif(file.readAll());
    });
    return decoded[at];
}

qint64 pictureFileSize(PictureId id)
{
    return QFile(resourcePath(id)).size();
}

}  // namespace assets
