/*
 * Checks that leaving out what opaque quads cover saves drawing without changing the picture. One
 * test works out a small case by hand; the other paints random quads with and without the hidden
 * parts and compares every pixel.
 */
#include "platform/draw/Occlusion.h"
#include "engine/core/Random.h"
#include "platform/draw/BitmapSurface.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr Pixels SIZE{60, 80};

class OcclusionTest : public ::testing::Test {
protected:
    static Quad Fill(const Rect& rect, float degrees = 0)
    {
        Quad quad;
        quad.Place(Affine::From(Vec2(0), degrees, Vec2(1)), rect);
        quad.clip = {Vec2(0), SIZE};
        quad.solid = quad.source;
        return quad;
    }

    std::vector<Pixel> Painted(const std::vector<Quad>& quads)
    {
        // Both pictures of a comparison use this one surface, so each must start from an empty
        // one.
        surface.Clear();
        for (const Quad& quad : quads)
            surface.Draw(quad);
        return surface.Picture().pixels;
    }

    BitmapSurface surface{SIZE};
};

TEST_F(OcclusionTest, WhatAPanelCoversIsNotDrawn)
{
    // Later quads lie on top. The third covers y 30 to 80 at full width, which hides the whole
    // second quad and leaves the first only y 0 to 30.
    const std::vector quads{Fill({Vec2(0), SIZE}), Fill({{5, 50}, {9, 54}}), Fill({{0, 30}, SIZE})};
    const auto shown = WithoutHiddenParts(quads, SIZE);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].clip, (Rect{{0, 0}, {60, 30}}));
}

TEST_F(OcclusionTest, ThePictureStaysTheSame)
{
    // Opaque in its top half only.
    const auto texture = surface.MakeTexture({8, 8});
    texture->Write({0, 0}, Bitmap({8, 4}, {255, 255, 255, 255}));

    Random::Seed(1);
    // Corners fall between about -10 and 70 across and -10 and 90 down, so quads can hang over
    // each edge of the surface.
    const auto point = [] { return Vec2{Random::Range(-40, 280), Random::Range(-40, 360)} / 4.0f + 0.125f; };
    for (int round = 0; round < 100; ++round) {
        std::vector<Quad> quads;
        for (int i = 0; i < 8; ++i) {
            Quad& quad = quads.emplace_back(Fill({point(), point()}, Random::Range(0, 5) == 0 ? 20 : 0));
            // Red differs from quad to quad, so the wrong one showing through changes the picture.
            quad.color = {i / 8.0f, 1, 0, Random::Range(0, 5) == 0 ? 0.5f : 1};
            if (i % 2 == 0) {
                quad.texture = texture.get();
                quad.solid.max.y = 0.4f;
            }
        }
        ASSERT_TRUE(Painted(WithoutHiddenParts(quads, SIZE)) == Painted(quads)) << round;
    }
}

} // namespace
} // namespace qv
