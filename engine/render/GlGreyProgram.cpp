/*
 * Builds a small GLSL program that moves a texture's colours toward grey, and draws one textured
 * rectangle with it in immediate mode between SDL's own draws. The constructor gives up at the
 * first stage that fails and leaves program_ at zero, which makes DrawOver return false without
 * touching GL. DrawOver flushes SDL's queue, has SDL bind the texture, switches programs, draws,
 * and then restores the earlier program, because SDL goes on using the same context. The program
 * belongs to the context that was current at construction, so drawing needs that one current too.
 */
#include "engine/render/GlGreyProgram.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace kl {
namespace {

// GLSL 1.10 with the fixed-function matrices SDL's renderer sets up.
const char* const kVertex = R"(#version 110
void main() {
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
})";
// The weights add up to 1, so white and greys keep their value at any amount. Pure red (1, 0, 0)
// has luma 0.299, and at amount 0.5 it becomes about (0.65, 0.15, 0.15). Alpha passes through.
const char* const kFragment = R"(#version 110
uniform sampler2D frame;
uniform float amount;
void main() {
    vec4 c = texture2D(frame, gl_TexCoord[0].xy);
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(c.rgb, vec3(luma), amount), c.a);
})";

}  // namespace

// The GL entry points, found through SDL (the game does not link libGL itself).
struct GlGreyProgram::Gl {
    PFNGLCREATESHADERPROC CreateShader;
    PFNGLSHADERSOURCEPROC ShaderSource;
    PFNGLCOMPILESHADERPROC CompileShader;
    PFNGLGETSHADERIVPROC GetShaderiv;
    PFNGLDELETESHADERPROC DeleteShader;
    PFNGLCREATEPROGRAMPROC CreateProgram;
    PFNGLATTACHSHADERPROC AttachShader;
    PFNGLLINKPROGRAMPROC LinkProgram;
    PFNGLGETPROGRAMIVPROC GetProgramiv;
    PFNGLDELETEPROGRAMPROC DeleteProgram;
    PFNGLUSEPROGRAMPROC UseProgram;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
    PFNGLUNIFORM1FPROC Uniform1f;
    PFNGLUNIFORM1IPROC Uniform1i;
    void(APIENTRY* GetIntegerv)(GLenum, GLint*);
    void(APIENTRY* Begin)(GLenum);
    void(APIENTRY* End)();
    void(APIENTRY* TexCoord2f)(GLfloat, GLfloat);
    void(APIENTRY* Vertex2f)(GLfloat, GLfloat);

    // Looks up the whole table even after a miss; one missing entry makes the result false, and
    // the constructor then calls none of them.
    bool Load() {
        bool ok = true;
        auto get = [&ok](auto& fn, const char* name) {
            // fn is a reference to the member, so its reference has to be stripped before the type
            // can serve as the pointer type to cast to.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
            ok = ok && fn != nullptr;
        };
        get(CreateShader, "glCreateShader");
        get(ShaderSource, "glShaderSource");
        get(CompileShader, "glCompileShader");
        get(GetShaderiv, "glGetShaderiv");
        get(DeleteShader, "glDeleteShader");
        get(CreateProgram, "glCreateProgram");
        get(AttachShader, "glAttachShader");
        get(LinkProgram, "glLinkProgram");
        get(GetProgramiv, "glGetProgramiv");
        get(DeleteProgram, "glDeleteProgram");
        get(UseProgram, "glUseProgram");
        get(GetUniformLocation, "glGetUniformLocation");
        get(Uniform1f, "glUniform1f");
        get(Uniform1i, "glUniform1i");
        get(GetIntegerv, "glGetIntegerv");
        get(Begin, "glBegin");
        get(End, "glEnd");
        get(TexCoord2f, "glTexCoord2f");
        get(Vertex2f, "glVertex2f");
        return ok;
    }

    // Returns a shader the caller must delete, or 0 when the source does not compile; the failed
    // shader is already deleted by then.
    GLuint Compile(GLenum type, const char* source) {
        GLuint s = CreateShader(type);
        // With no length array, GL reads the source up to its terminating zero.
        ShaderSource(s, 1, &source, nullptr);
        CompileShader(s);
        GLint done = 0;
        GetShaderiv(s, GL_COMPILE_STATUS, &done);
        if (done) return s;
        DeleteShader(s);
        return 0;
    }
};

GlGreyProgram::GlGreyProgram(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // The order matters: info is filled only once SDL_GetRendererInfo has succeeded, so the name
    // is compared last.
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
    // Kept so that the destructor can tell whether the program's own context is still the current
    // one.
    context_ = SDL_GL_GetCurrentContext();
    if (!context_) return;
    gl_ = std::make_unique<Gl>();
    if (!gl_->Load()) {
        Log::Info("render: no GLSL on this OpenGL; camera passes grey on the CPU");
        return;
    }
    GLuint vs = gl_->Compile(GL_VERTEX_SHADER, kVertex), fs = gl_->Compile(GL_FRAGMENT_SHADER, kFragment);
    // A zero from either Compile skips linking, and the shared failure path below handles it.
    GLuint program = vs && fs ? gl_->CreateProgram() : 0;
    if (program) {
        gl_->AttachShader(program, vs);
        gl_->AttachShader(program, fs);
        gl_->LinkProgram(program);
        GLint linked = 0;
        gl_->GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            gl_->DeleteProgram(program);
            program = 0;
        }
    }
    // Runs on success and failure alike, so a shader whose partner failed is not leaked. A linked
    // program keeps its attached shaders alive until it is deleted itself.
    if (vs) gl_->DeleteShader(vs);
    if (fs) gl_->DeleteShader(fs);
    if (!program) {
        Log::Info("render: the grey program does not build on this OpenGL; camera passes grey on the CPU");
        return;
    }
    // Set only after a successful link, so available() never reports a half-built program. The
    // uniform locations stay fixed from here on, so they are looked up once.
    program_ = program;
    amountLocation_ = gl_->GetUniformLocation(program, "amount");
    textureLocation_ = gl_->GetUniformLocation(program, "frame");
}

GlGreyProgram::~GlGreyProgram() {
    // Only in its own context: the same number may name another program in another one.
    if (program_ && SDL_GL_GetCurrentContext() == context_) gl_->DeleteProgram(program_);
}

// Each return of false comes before the program is switched, so a refusal needs no program
// restored, only the texture unbound where it was bound.
bool GlGreyProgram::DrawOver(SDL_Texture* texture, int width, int height, const SDL_Rect& r, float amount) {
    if (!program_ || width <= 0 || height <= 0) return false;
    // SDL's queued copy runs first, so its state is the GL state from here on.
    SDL_RenderFlush(renderer_);
    float texW = 0, texH = 0;
    // texW and texH receive the texture coordinates of the picture's far edges: 1 for a texture
    // that fills its storage, less when the storage is padded.
    if (SDL_GL_BindTexture(texture, &texW, &texH) != 0) return false;
    // Rectangle textures (no NPOT support) address pixels, which this program does not sample.
    if (texW > 1.0f || texH > 1.0f) {
        SDL_GL_UnbindTexture(texture);
        return false;
    }
    GLint previous = 0;
    // Asked from GL before the switch, so that the exact program in use can be put back after the
    // draw.
    gl_->GetIntegerv(GL_CURRENT_PROGRAM, &previous);
    gl_->UseProgram(program_);
    // Uniform calls act on the program in use, so they must follow UseProgram. The sampler reads
    // texture unit 0.
    gl_->Uniform1i(textureLocation_, 0);
    gl_->Uniform1f(amountLocation_, amount);
    // Pixels become fractions of the picture, scaled to the part of the texture it fills. With
    // width 800, r.x 200, r.w 400 and texW 1, u runs from 0.25 to 0.75.
    float u0 = static_cast<float>(r.x) / static_cast<float>(width) * texW;
    float u1 = static_cast<float>(r.x + r.w) / static_cast<float>(width) * texW;
    float v0 = static_cast<float>(r.y) / static_cast<float>(height) * texH;
    float v1 = static_cast<float>(r.y + r.h) / static_cast<float>(height) * texH;
    // Positions stay in pixels; ftransform applies the matrices SDL has set up, so the rect lands
    // where SDL's copy put it.
    auto x0 = static_cast<float>(r.x), x1 = static_cast<float>(r.x + r.w);
    auto y0 = static_cast<float>(r.y), y1 = static_cast<float>(r.y + r.h);
    // The corners go top-left, top-right, bottom-left, bottom-right, which a strip turns into two
    // triangles sharing a diagonal.
    gl_->Begin(GL_TRIANGLE_STRIP);
    gl_->TexCoord2f(u0, v0);
    gl_->Vertex2f(x0, y0);
    gl_->TexCoord2f(u1, v0);
    gl_->Vertex2f(x1, y0);
    gl_->TexCoord2f(u0, v1);
    gl_->Vertex2f(x0, y1);
    gl_->TexCoord2f(u1, v1);
    gl_->Vertex2f(x1, y1);
    gl_->End();
    // Put SDL's program back: SDL remembers which one it chose and does not choose it again.
    gl_->UseProgram(static_cast<GLuint>(previous));
    SDL_GL_UnbindTexture(texture);
    return true;
}

}  // namespace kl
