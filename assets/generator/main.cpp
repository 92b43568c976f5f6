// Draws every picture of the window and writes it as a GIF file:
//   draw_pictures OUT_DIR [--only FILE_STEM] [--preview PNG_DIR]
// --preview also writes each picture as a PNG over the window's ground, for looking at.

#include "cut_out.h"
#include "gif_encode.h"
#include "picture_files.h"
#include "quantize.h"
#include "recipe.h"
#include "render.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <map>

using namespace assets;
using namespace assets::generator;

namespace {

// The file name up to its first dot, which --only is matched against and which names the preview.
QString stem(PictureId id)
{
    return QString::fromLatin1(pictureFile(id)).section(QLatin1Char('.'), 0, 0);
}

// Makes each picture at most once and keeps it, so a group and the cut-outs taken from it share
// the same quantized pixels and palette.
class Painter {
public:
    const IndexedImage& indexed(PictureId id)
    {
        auto found = done_.find(id);
        if (found != done_.end())
            return found->second;
        const Recipe& recipe = recipeFor(id);
        IndexedImage image = recipe.cutOut ? cut(recipe) : quantize(renderDrawn(recipe));
        // A cut-out calls indexed() again for its group, which may add to the map before this
        // insertion. Map entries stay put as others are added, so returned references last as long
        // as the Painter.
        return done_.emplace(id, std::move(image)).first->second;
    }

private:
    IndexedImage cut(const Recipe& recipe)
    {
        const CutOut& c = *recipe.cutOut;
        const Recipe& group = recipeFor(c.group);
        const QSize canvas(group.width, group.height);
        // The same rounding that placed the item in the drawn group gives its box here, so the
        // copied pixels line up.
        const QRect box = pixelBox(group.items.at(static_cast<std::size_t>(c.item)).box, canvas);
        return cutOutItem(indexed(c.group), box, cutOutPlace(c, box, canvas));
    }

    std::map<PictureId, IndexedImage> done_;
};

QImage preview(const IndexedImage& image)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto index = image.at(x, y);
            // Transparent pixels have to be caught by index, because palette entry 255 is an
            // ordinary opaque white.
            out.setPixel(x, y, index == kTransparentIndex ? qRgb(64, 64, 64) : image.palette[index]);
        }
    return out;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is built, so this must come first; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0].startsWith(QLatin1Char('-'))) {
        std::fputs("usage: draw_pictures OUT_DIR [--only FILE_STEM] [--preview PNG_DIR]\n", stderr);
        return 2;
    }
    const QString outDir = args[0];
    const auto option = [&](const char* name) {
        const auto at = args.indexOf(QString::fromLatin1(name));
        // A missing option, or one with nothing after it, yields an empty string, which the code
        // below takes as not given.
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const QString only = option("--only");
    const QString previewDir = option("--preview");
    QDir().mkpath(outDir);
    if (!previewDir.isEmpty())
        QDir().mkpath(previewDir);

    try {
        Painter painter;
        for (const Recipe& recipe : recipes()) {
            // Skipped pictures may still be drawn: asking only for a cut-out renders its group
            // inside the Painter without writing the group's file.
            if (!only.isEmpty() && stem(recipe.id) != only)
                continue;
            const IndexedImage& image = painter.indexed(recipe.id);
            const QString file = QString::fromLatin1(pictureFile(recipe.id));
            if (!write(outDir + QLatin1Char('/') + file, encodeGif(image))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            if (!previewDir.isEmpty())
                preview(image).save(previewDir + QLatin1Char('/') + stem(recipe.id) + QStringLiteral(".png"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
