#include "engine/render/picture.h"
#include "platform/storage/files.h"
#include "tools/toolbox.h"

#include <CLI/CLI.hpp>

namespace {

struct PictureOptions {
    std::filesystem::path Svg;
    std::filesystem::path Png;
};

/// At the size that the picture gives itself, by the same loader as the game's own pictures, so that it looks in a PNG
/// as it would in the game.
void DrawPicture(const PictureOptions& options, std::ostream& out) {
    Platform::DiskFiles disk;
    const std::optional<std::string> svg = disk.Read(options.Svg);
    if (!svg) {
        throw std::runtime_error(fmt::format("there is no file {0}", options.Svg.string()));
    }
    Engine::Picture picture(*svg);
    const Bitmap& pixels = picture.Size().x > 0 && picture.Size().y > 0 ? picture.Pixels() : Bitmap();
    if (pixels.IsEmpty()) {
        throw std::runtime_error(fmt::format("{0} cannot be drawn", options.Svg.string()));
    }
    const std::filesystem::path png =
        options.Png.empty() ? std::filesystem::path(options.Svg).replace_extension(".png") : options.Png;
    // The encoder refuses a size that a PNG cannot hold, and an empty file must not take the place of a good one.
    const std::string bytes = pixels.EncodePng();
    if (bytes.empty()) {
        throw std::runtime_error(fmt::format("{0} cannot be written as a PNG of {1}x{2}", options.Svg.string(),
                                             pixels.Width, pixels.Height));
    }
    disk.Replace(png, bytes);
    out << fmt::format("Wrote {0}, {1}x{2}\n", png.string(), pixels.Width, pixels.Height);
}

} // namespace

void AddPictureCommand(Toolbox& toolbox) {
    const auto options = std::make_shared<PictureOptions>();
    CLI::App& command = toolbox.Add("picture", "Draw an SVG picture into a PNG, as the game draws it",
                                    [&toolbox, options] { DrawPicture(*options, toolbox.Out); });
    command.add_option("svg", options->Svg, "The picture")->required()->check(CLI::ExistingFile);
    command.add_option("png", options->Png, "Where to write it; beside the picture by default");
}
