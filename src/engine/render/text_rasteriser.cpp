/*
 * Turns marked-up text into one picture, with optional outline, inline sprites, wrapping and
 * shrinking to a box. Rasterise tokenises the text, groups the tokens into paragraphs of
 * unbreakable words, lets Lay measure and break lines at one or more font sizes, and hands the
 * chosen layout to Draw. Words point into the token list and segments point at the sprites the
 * lookup returned, so both must stay alive until drawing is done. The two open fonts carry the
 * current size and outline as shared state, so Lay and Draw each set it first, and calls on one
 * rasteriser must not overlap.
 */
#include "engine/render/text_rasteriser.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <fmt/format.h>

#include "engine/render/detail/cairo_pixels.hpp"
#include "engine/render/render_error.hpp"
#include "engine/render/text_markup.hpp"

namespace eng {

namespace {

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

SDL_Color ToSdl(Color c) {
  const Rgba8 p = Rgba8::From(c);
  return {p.r, p.g, p.b, p.a};
}

// A run of text or one sprite, placed along its line.
struct Segment {
  std::string text;  // empty for a sprite
  const Image* sprite = nullptr;
  // Measured from the line's own left end; the outline and the alignment are added when drawing.
  float x = 0, width = 0;
};

struct Line {
  std::vector<Segment> segments;
  float width = 0;
};

struct Layout {
  std::vector<Line> lines;
  // One entry per line, 0 for an empty paragraph, so a later layout can follow the list entry by
  // entry.
  std::vector<std::size_t> wordsPerLine;  // how the words of the paragraphs were shared out over the lines
  int fontSize = 0;
  int outline = 0;
  // The widest line without its outline; shorter lines are aligned within this, not within the
  // box.
  float contentWidth = 0;
  float glyphHeight = 0;  // one line's ink box: ascent to descent
  float lineStep = 0;     // top of one line to the top of the next
  Vec2 size;              // outline included
};

// A box side of zero or less is unlimited. The slack keeps float rounding from rejecting a layout
// that exactly fills the box.
bool Fits(const Layout& layout, const TextBox& box) {
  constexpr float kSlack = 1e-3f;
  return (box.width <= 0 || layout.size.x <= box.width + kSlack) &&
         (box.height <= 0 || layout.size.y <= box.height + kSlack);
}

// The parsed text grouped into paragraphs of words; a word is what may not be broken (letters and sprites
// written without a space between them), each with the spaces written before it.
struct Word {
  std::string spaceBefore;
  std::vector<const TextToken*> parts;
};
using Paragraph = std::vector<Word>;

// Keeps pointers into `tokens`, which must outlive the result. There is at least one paragraph,
// even for empty text, and a trailing newline adds an empty one. Spaces at the end of a paragraph
// are dropped, as no word follows to carry them.
std::vector<Paragraph> Paragraphs(const std::vector<TextToken>& tokens) {
  std::vector<Paragraph> paragraphs(1);
  std::string spaces;
  bool inWord = false;
  for (const TextToken& token : tokens) {
    switch (token.kind) {
      case TextTokenKind::LineBreak:
        paragraphs.emplace_back();
        spaces.clear();
        inWord = false;
        break;
      case TextTokenKind::Space:
        spaces += token.text;
        inWord = false;
        break;
      case TextTokenKind::Word:
      case TextTokenKind::Sprite:
        // Only a space or a line break ends a word, so letters with a sprite directly after them
        // become two parts of one word and wrap together.
        if (!inWord) {
          paragraphs.back().push_back({spaces, {}});
          spaces.clear();
          inWord = true;
        }
        paragraphs.back().back().parts.push_back(&token);
        break;
    }
  }
  return paragraphs;
}

}  // namespace

struct TextRasteriser::Impl {
  std::string path;
  Font fill;    // never outlined
  Font stroke;  // outlined to the current width
  // What the fonts are set to at the moment; Use compares against these and skips calls that would
  // change nothing, so they must be kept in step with the fonts.
  int size = 0;
  int outline = 0;

  void Use(int px, int outlinePx) {
    if (px != size) {
      TTF_SetFontSize(fill.get(), px);
      TTF_SetFontSize(stroke.get(), px);
      size = px;
    }
    if (outlinePx != outline) {
      TTF_SetFontOutline(stroke.get(), outlinePx);
      outline = outlinePx;
    }
  }

  // Measures with the fill font, so the outline is left out and added once per layout instead. The
  // result depends on the size last given to Use.
  float TextWidth(const std::string& text) const {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(fill.get(), text.c_str(), &w, &h) != 0) {
      throw RenderError(path, 0, fmt::format("cannot measure \"{}\": {}", text, TTF_GetError()));
    }
    return float(w);
  }

  // Places the words on one line; runs of letters and spaces are measured whole so kerning holds.
  Line Place(const std::vector<const Word*>& words, float glyphHeight, const SpriteLookup& sprites) const {
    Line line;
    std::string run;
    // Closes the pending text as one segment; it must run before a sprite is placed, so that the
    // sprite starts where the text ends.
    const auto flush = [&] {
      if (run.empty()) return;
      const float w = TextWidth(run);
      line.segments.push_back({run, nullptr, line.width, w});
      line.width += w;
      run.clear();
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
      // The spaces before a line's first word are dropped, so a wrapped line starts flush at its
      // left end.
      if (i > 0) run += words[i]->spaceBefore;
      for (const TextToken* part : words[i]->parts) {
        if (part->kind == TextTokenKind::Word) {
          run += part->text;
          continue;
        }
        flush();
        const Image* image = sprites ? sprites(part->text) : nullptr;
        if (!image || image->empty())
          throw RenderError("", 0, fmt::format("text names an unknown sprite '{}'", part->text));
        // Sprites are as high as the glyphs and keep their proportions: a 64 by 32 picture at
        // glyph height 20 is 40 wide. Empty pictures were refused above, so the height is not
        // zero.
        const float w = glyphHeight * float(image->width()) / float(image->height());
        line.segments.push_back({{}, image, line.width, w});
        line.width += w;
      }
    }
    flush();
    return line;
  }

  // Lays the paragraphs out at `px`, wrapping within the box, or, given `breaks` (the words per line of an
  // earlier layout), breaking the lines where that layout broke them.
  Layout Lay(const std::vector<Paragraph>& paragraphs, int px, int outlinePx, const TextStyle& style,
             const TextBox& box, const SpriteLookup& sprites,
             const std::vector<std::size_t>* breaks = nullptr) {
    // Comes before any measuring, since every width and height below is read from the fonts at
    // this size.
    Use(px, outlinePx);
    Layout layout;
    layout.fontSize = px;
    layout.outline = outlinePx;
    layout.glyphHeight = float(TTF_FontHeight(fill.get()));
    layout.lineStep = float(TTF_FontLineSkip(fill.get())) * style.lineSpacing;
    // The outline takes its width on both sides: a box 200 wide with an outline of 3 leaves 194
    // for the letters. Zero means no wrapping.
    const float room = box.width > 0 ? box.width - 2.f * float(outlinePx) : 0;
    std::size_t nextBreak = 0;
    const auto endLine = [&](Line line, std::size_t words) {
      layout.lines.push_back(std::move(line));
      layout.wordsPerLine.push_back(words);
      ++nextBreak;
    };
    for (const Paragraph& paragraph : paragraphs) {
      std::vector<const Word*> current;
      Line placed = Place(current, layout.glyphHeight, sprites);
      for (const Word& word : paragraph) {
        current.push_back(&word);
        Line candidate = Place(current, layout.glyphHeight, sprites);
        // With `breaks` {2, 1}, the third word makes 3 > 2 and closes the first line at two words.
        // The index runs on across paragraphs, as each finished line uses one entry.
        const bool full = breaks ? nextBreak < breaks->size() && current.size() > (*breaks)[nextBreak]
                                 : room > 0 && candidate.width > room;
        // A line keeps its first word however wide it is, so an overlong word overflows rather
        // than leaving an empty line before it. `placed` still holds the line as it was without
        // the new word, which is placed afresh at the start of the next line.
        if (current.size() > 1 && full) {
          current.pop_back();
          endLine(std::move(placed), current.size());
          current = {&word};
          candidate = Place(current, layout.glyphHeight, sprites);
        }
        placed = std::move(candidate);
      }
      // Also runs for an empty paragraph, which yields a blank line of width 0.
      endLine(std::move(placed), current.size());
    }
    for (const Line& line : layout.lines) layout.contentWidth = std::max(layout.contentWidth, line.width);
    const float o2 = 2.f * float(outlinePx);
    // The last line adds its ink height rather than a full step: three lines with step 24 and
    // glyph height 20 make 2 * 24 + 20 = 68. There is at least one line, so the subtraction cannot
    // wrap round.
    const float height = float(layout.lines.size() - 1) * layout.lineStep + layout.glyphHeight;
    layout.size = {layout.contentWidth + o2, height + o2};
    return layout;
  }

  void Paint(cairo_t* cr, TTF_Font* font, const std::string& text, Color colour, int x, int y) const {
    // A run of spaces leaves no ink, so it only takes up room in the layout.
    if (text.find_first_not_of(' ') == std::string::npos) return;
    std::unique_ptr<SDL_Surface, SurfaceFreer> s{TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(colour))};
    if (!s) throw RenderError(path, 0, fmt::format("cannot draw \"{}\": {}", text, TTF_GetError()));
    detail::CairoSurface glyphs = detail::CairoFromImage(FromSurface(*s));
    cairo_set_source_surface(cr, glyphs.get(), x, y);
    cairo_paint(cr);
  }

  static Image FromSurface(SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    // Goes by the surface's own format and pitch, since its rows may be padded and its channels
    // ordered differently.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    return image;
  }

  static void PaintSprite(cairo_t* cr, const Image& sprite, float x, float y, float w, float h) {
    detail::CairoSurface picture = detail::CairoFromImage(sprite);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / float(sprite.width()), h / float(sprite.height()));
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    // The filter belongs to the current source, so it has to be set after the source; save and
    // restore keep the scaling from reaching later painting.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }

  Image Draw(const Layout& layout, const TextStyle& style) {
    // The search for a fitting size may have left the fonts at a size other than the chosen
    // layout's.
    Use(layout.fontSize, layout.outline);
    const int w = std::max(1, int(std::ceil(layout.size.x))), h = std::max(1, int(std::ceil(layout.size.y)));
    detail::CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    detail::Cairo cr{cairo_create(surface.get())};
    const float align = style.align == TextAlign::Left ? 0.f : style.align == TextAlign::Centre ? 0.5f : 1.f;
    const auto lineLeft = [&](const Line& line) {
      return float(layout.outline) + align * (layout.contentWidth - line.width);
    };
    // Every outline first, then every fill, so no outline covers a neighbouring letter.
    if (layout.outline > 0) {
      for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const float top = float(layout.outline) + float(i) * layout.lineStep;
        for (const Segment& seg : layout.lines[i].segments) {
          if (seg.sprite) continue;
          // An outlined glyph picture is larger by the outline on each side, so it is moved that
          // far left and up for the fill to land in its middle. Both passes round the same
          // position, so the two cannot drift apart by a pixel.
          Paint(cr.get(), stroke.get(), seg.text, style.outline,
                int(std::lround(lineLeft(layout.lines[i]) + seg.x)) - layout.outline,
                int(std::lround(top)) - layout.outline);
        }
      }
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const float top = float(layout.outline) + float(i) * layout.lineStep;
      for (const Segment& seg : layout.lines[i].segments) {
        const float x = lineLeft(layout.lines[i]) + seg.x;
        if (seg.sprite) {
          PaintSprite(cr.get(), *seg.sprite, x, top, seg.width, layout.glyphHeight);
        } else {
          Paint(cr.get(), fill.get(), seg.text, style.fill, int(std::lround(x)), int(std::lround(top)));
        }
      }
    }
    cr.reset();
    Image image = detail::ImageFromCairo(surface.get());
    BleedEdgeColours(image);
    return image;
  }
};

TextRasteriser::TextRasteriser(const std::string& fontPath) : impl_(std::make_unique<Impl>()) {
  impl_->path = fontPath;
  if (TTF_Init() != 0)
    throw RenderError(fontPath, 0, fmt::format("cannot start the font library: {}", TTF_GetError()));
  constexpr int kFirstSize = 32;
  // The file is opened twice because an outline is a setting of the font itself; one font would
  // have to switch between measuring, stroking and filling.
  impl_->fill.reset(TTF_OpenFont(fontPath.c_str(), kFirstSize));
  impl_->stroke.reset(TTF_OpenFont(fontPath.c_str(), kFirstSize));
  if (!impl_->fill || !impl_->stroke) {
    // The reason is copied before the clean-up. The destructor does not run when a constructor
    // throws, so the fonts are closed and the library call balanced here.
    const std::string why = TTF_GetError();
    impl_.reset();
    TTF_Quit();
    throw RenderError(fontPath, 0, fmt::format("cannot open font: {}", why));
  }
  impl_->size = kFirstSize;
  TTF_SetFontHinting(impl_->fill.get(), TTF_HINTING_LIGHT);
  TTF_SetFontHinting(impl_->stroke.get(), TTF_HINTING_LIGHT);
}

TextRasteriser::~TextRasteriser() {
  // The fonts must be closed while the library is still running.
  impl_.reset();
  TTF_Quit();
}

TextImage TextRasteriser::Rasterise(std::string_view text, const TextStyle& style, const TextBox& box,
                                    const SpriteLookup& sprites) {
  if (!(style.size >= 1))
    throw RenderError("", 0, fmt::format("text \"{}\": font size {} is too small", text, style.size));
  const std::vector<TextToken> tokens = TokeniseText(text);
  const std::vector<Paragraph> paragraphs = Paragraphs(tokens);
  const auto outlineAt = [&](int px) {
    if (style.outlineWidth <= 0) return 0;
    // The outline shrinks with the text but stays visible: a width of 4 at size 40 becomes 2 at
    // size 20, and at size 3 it is held at 1.
    return std::max(1, int(std::lround(style.outlineWidth * float(px) / style.size)));
  };
  // Text drawn scaled breaks its lines where it breaks them at its own size and in its own box.
  std::vector<std::size_t> breaks;
  const bool keepBreaks = box.width > 0 && box.breakScale > 0 && box.breakScale != 1;
  if (keepBreaks) {
    // Size 48 in a box 300 wide at a break scale of 1.5 is first laid out at size 32 in a width of
    // 200; only its words per line are kept.
    const int own = std::max(1, int(std::lround(style.size / box.breakScale)));
    TextBox ownBox = box;
    ownBox.width = box.width / box.breakScale;
    breaks = impl_->Lay(paragraphs, own, outlineAt(own), style, ownBox, sprites).wordsPerLine;
  }
  const auto lay = [&](int px) {
    return impl_->Lay(paragraphs, px, outlineAt(px), style, box, sprites, keepBreaks ? &breaks : nullptr);
  };

  const int wanted = std::max(1, int(std::lround(style.size)));
  Layout layout = lay(wanted);
  if (box.fit == TextFit::Shrink && !Fits(layout, box)) {
    // The largest size that fits. Wrapping makes fit not quite monotonic in size, so only a size that
    // was tried and fitted is taken; size 1 is the floor.
    int lo = 1, hi = wanted - 1;
    Layout best = lay(1);
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      Layout trial = lay(mid);
      if (Fits(trial, box)) {
        best = std::move(trial);
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    layout = std::move(best);
  }
  Image image = impl_->Draw(layout, style);
  // Reports the size and line count actually used, after any shrinking. The layout size is not
  // rounded, so the picture may be up to a pixel larger each way.
  return {std::move(image), layout.size, float(layout.fontSize), int(layout.lines.size())};
}

}  // namespace eng
