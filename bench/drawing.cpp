// What a frame costs in the engine, beside the least that GL itself needs for the same picture.

#include <GLES2/gl2.h>

#include <vector>

#include "engine/action/Sequence.h"
#include "engine/action/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "support/Allocations.h"
#include "support/Figures.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr int kSheetSide = 256;
constexpr int kSpriteSide = 32;

Texture* makeSheet() {
    // Translucent, so that both frames have to blend.
    Image sheet = test::solidImage(kSheetSide, kSheetSide, {200, 120, 40, 200});
    sheet.premultiply();
    return Texture::create(sheet);
}

std::vector<Sprite*> fillScene(Texture* sheet, int count) {
    test::Stage::scene()->removeAllChildren();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        // Walks the 8 x 8 cells of the sheet row by row and starts again after 64: sprite 10 gets
        // column 2 of row 1, at (64, 32).
        const Rect cell(i % 8 * kSpriteSide, i / 8 % 8 * kSpriteSide, kSpriteSide, kSpriteSide);
        sprites.push_back(
            test::Stage::show(Sprite::createWithTexture(sheet, cell), 20 + i * 37 % 920, 20 + i * 53 % 600));
    }
    return sprites;
}

void engineFrame() {
    test::Screen::frames();
    // Waits for GL to finish, as the hand-written frame does, so both timings include the drawing
    // itself.
    glFinish();
}

/// The same quads from buffers filled once, with the plainest shader that can draw them.
class HandWrittenFrame {
public:
    // Copies the quads as they stand now; sprites that move later are not followed. The list must
    // not be empty, and all its sprites must share the first one's texture.
    explicit HandWrittenFrame(const std::vector<Sprite*>& sprites) : texture_(sprites.front()->getTexture()->glName()) {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        for (const Sprite* sprite : sprites) {
            // Two triangles share corners 0 and 2. The indices go in before the quad's vertices,
            // while the size is still the quad's first index: the second sprite gets 4, 5, 6, 4,
            // 6, 7. Sixteen bits reach 16,384 quads, and 1,000 sprites need 4,000 vertices.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
            for (const Vertex& vertex : sprite->getRegion().quad(sprite->boundingBox(), test::kWhite))
                vertices.push_back(vertex);
        }
        indexCount_ = indices.size();
        upload(GL_ARRAY_BUFFER, vertexBuffer_, vertices);
        upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices);
        // Maps the 960 x 640 screen to clip space: (480, 320) becomes (0, 0) and (960, 640)
        // becomes (1, 1).
        compile(GL_VERTEX_SHADER, R"(attribute vec2 at, uv; attribute vec4 tint; varying vec2 v; varying vec4 c;
            void main() { gl_Position = vec4(at / vec2(480, 320) - 1.0, 0, 1); v = uv; c = tint; })");
        compile(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D t; varying vec2 v; varying vec4 c;
            void main() { gl_FragColor = c * texture2D(t, v); })");
        glLinkProgram(program_);
    }

    // Binds all it uses on every call, since engine frames change the same context. Blending,
    // viewport and enabled attribute arrays are taken as they are, so an engine frame has to be
    // drawn first.
    void operator()() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glDisableVertexAttribArray(3);
        describe("at", 2, GL_FLOAT, offsetof(Vertex, position));
        describe("uv", 2, GL_FLOAT, offsetof(Vertex, texCoord));
        describe("tint", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        // With an index buffer bound, the null pointer means offset 0 in that buffer.
        glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }

private:
    template <class T>
    static void upload(GLenum kind, GLuint& buffer, const std::vector<T>& items) {
        glGenBuffers(1, &buffer);
        glBindBuffer(kind, buffer);
        glBufferData(kind, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
    }

    void compile(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    void describe(const char* name, GLint count, GLenum type, size_t offset) const {
        // The pointer refers to whichever array buffer is bound at this moment, so the vertex
        // buffer must be bound before. Types other than float are normalised: a tint byte of 255
        // reaches the shader as 1.0.
        glVertexAttribPointer(glGetAttribLocation(program_, name), count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }

    // Created before the constructor's body runs, which needs a current GL context: main sets up
    // the stage first.
    GLuint program_ = glCreateProgram();
    GLuint texture_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace

int main() {
    const test::Stage stage;
    const RefPtr<Texture> sheet = makeSheet();

    const std::vector<Sprite*> sprites = fillScene(sheet, 1000);
    engineFrame();
    bench::reportAtMost("draw calls for 1,000 sprites of one sheet", Renderer::shared().drawCalls(), 1);
    // Taken before the hand-written frame draws over the same screen.
    const Image enginePicture = test::Screen::screenshot();
    const HandWrittenFrame handWritten(sprites);
    handWritten();
    // The ratio of the times below means something only if both frames give the same picture.
    bench::reportAtMost("pixels in which the hand-written frame differs",
                        100 * test::shareDiffering(enginePicture, test::Screen::screenshot()), 0, "%");
    const double thousand = bench::secondsPerCall(engineFrame, 15);
    bench::reportAtMost("their frame, against one hand-written glDrawElements",
                        thousand / bench::secondsPerCall(handWritten, 15), 1.15, "x");

    for (Sprite* sprite : sprites) sprite->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    // Lets the actions start and buffers reach their size before the count begins.
    test::Screen::frames(2);
    const size_t before = bench::allocationCount();
    test::Screen::frames(100);
    bench::reportAtMost("allocations in 100 steady frames of 1,000 turning sprites", bench::allocationCount() - before,
                        0);

    fillScene(sheet, 10000);
    // Divides by 10 for the tenfold nodes: 11 ms against 1 ms for a thousand gives 1.1.
    bench::reportAtMost("cost of a node among 10,000, against one among 1,000",
                        bench::secondsPerCall(engineFrame) / 10 / thousand, 1.15, "x");
}
