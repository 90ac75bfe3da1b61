#include "src/common/CameraMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

void CameraMaterial::Draw(kl::RenderContext& ctx) {
    if (!cameraMat || !ctx.camera() || ctx.camera()->gameObject() != gameObject()) return;  // only our camera
    kl::Rect view = ctx.viewRect();
    switch (cameraMat->effect) {
        case kl::MaterialEffect::Darkness: {
            kl::SpriteDraw draw;
            draw.world = kl::Affine2{1, 0, 0, 1, view.x + view.w * 0.5f, view.y + view.h * 0.5f};
            draw.size = {view.w, view.h};
            ctx.DrawSprite(draw, cameraMat.get());
            break;
        }
        case kl::MaterialEffect::Sprite:
        case kl::MaterialEffect::GridReveal:
            ctx.FillRectPixels(ctx.viewportPixels(), cameraMat->GetColor("_Color", kl::Color{1, 1, 1, 0}));
            break;
    }
}
