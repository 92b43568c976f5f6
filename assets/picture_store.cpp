#include "picture_store.h"

#include "gif_decode.h"
#include "picture_files.h"

#include <QFile>

#include <array>
#include <optional>

namespace assets {

const QImage& picture(PictureId id)
{
    static std::array<std::optional<QImage>, kPictureCount> decoded;
    auto& slot = decoded[static_cast<std::size_t>(id)];
    if (!slot) {
        QFile file(QStringLiteral(":/pictures/") + QString::fromLatin1(pictureFile(id)));
        slot = file.open(QIODevice::ReadOnly) ? decodeGif(file.readAll()) : QImage();
    }
    return *slot;
}

}  // namespace assets
