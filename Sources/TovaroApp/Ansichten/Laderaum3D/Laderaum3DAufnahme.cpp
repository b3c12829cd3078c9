/*
 * Renders the 3D load view off screen with OpenGL and returns it as an image. The constructor sets
 * the graphics device up once; if that fails, each later request returns none. A request makes the
 * context current, fits the texture to the wanted size, hands the description to the QML item as
 * properties, drives the frames by hand and reads the pixels back. Context, view and texture are
 * kept between requests.
 */
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DAufnahme.hpp"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QtQuick3D/qquick3d.h>

namespace TovaroApp {

namespace {

constexpr char ansichtQml[] = R"(
import QtQuick
import Tovaro

LadeAnsicht {
    hintergrund: "white"
    bedienbar: false
}
)";

// Frames drawn per picture: the first uploads the scene's tables and meshes.
constexpr int bilderJeAufnahme = 2;

} // namespace

// The order of the members matters: the window is built on the render control, and destruction
// runs in reverse, so window and control go before the surface and the context they draw with.
struct Laderaum3DAufnahme::Geraet {
    QOpenGLContext kontext;
    QOffscreenSurface flaeche;
    QQuickRenderControl steuerung;
    QQuickWindow fenster{&steuerung};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> ansicht;
    GLuint textur = 0;
    GLuint puffer = 0;
    QSize texturGroesse;

    // Sets everything up; false when any part of the graphics device is missing.
    bool einrichten() {
        kontext.setFormat(QQuick3D::idealSurfaceFormat());
        if (!kontext.create())
            return false;
        // The surface takes the format the context really got, which may differ from the one
        // requested, so that the two fit together.
        flaeche.setFormat(kontext.format());
        flaeche.create();
        if (!flaeche.isValid() || !kontext.makeCurrent(&flaeche))
            return false;
        // Has to come before initialize, so that Qt Quick renders with this context and can draw
        // into the texture created in it.
        fenster.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&kontext));
        if (!steuerung.initialize())
            return false;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent komponente(&engine);
        komponente.setData(ansichtQml, QUrl(QStringLiteral("qrc:/Laderaum3DAufnahme.qml")));
        // Null when the QML does not load or its root is no QQuickItem. setParentItem below sets
        // only the visual parent; the unique_ptr stays the owner.
        ansicht.reset(qobject_cast<QQuickItem*>(komponente.create()));
        if (!ansicht)
            return false;
        ansicht->setParentItem(fenster.contentItem());
        kontext.extraFunctions()->glGenFramebuffers(1, &puffer);
        return true;
    }

    // Needs the context to be current. texturGroesse starts invalid and aufnehmen rejects empty
    // sizes, so the first request creates a texture; later ones do so only when the size changes.
    void texturFuer(QSize groesse) {
        if (groesse == texturGroesse)
            return;
        auto* gl = kontext.extraFunctions();
        if (textur)
            gl->glDeleteTextures(1, &textur);
        gl->glGenTextures(1, &textur);
        gl->glBindTexture(GL_TEXTURE_2D, textur);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, groesse.width(), groesse.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        // The render target names the texture, so it is set again with each new one.
        fenster.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(textur, groesse));
        texturGroesse = groesse;
    }

    QImage auslesen() {
        auto* gl = kontext.extraFunctions();
        QImage bild(texturGroesse, QImage::Format_RGBA8888);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, puffer);
        // Attached at each reading, because texturFuer may have replaced the texture since the
        // last one.
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textur, 0);
        if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // The null image stays null through the conversion in aufnehmen, and leer then turns
            // it into none.
            gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return {};
        }
        // A pixel has 4 bytes, so a row of 770 takes 3080 with no padding, in OpenGL as in the
        // QImage.
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glReadPixels(0, 0, texturGroesse.width(), texturGroesse.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                         bild.bits());
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // OpenGL's rows run bottom-up.
        return bild.mirrored();
    }

    ~Geraet() {
        // The OpenGL objects can be deleted only with their context current. The checks also cover
        // a device whose setup stopped halfway, where the names may still be 0.
        if (kontext.isValid() && flaeche.isValid() && kontext.makeCurrent(&flaeche)) {
            auto* gl = kontext.extraFunctions();
            if (textur)
                gl->glDeleteTextures(1, &textur);
            if (puffer)
                gl->glDeleteFramebuffers(1, &puffer);
        }
        // The scene goes before the window and the render control that draw it.
        ansicht.reset();
    }
};

namespace {

// A picture of one colour shows nothing of the scene (the floor alone would differ from the background).
bool leer(const QImage& bild) {
    // Rows are read as QRgb, so the image must have 32 bits per pixel, as after the conversion to
    // RGB32 in aufnehmen.
    if (bild.isNull())
        return true;
    const QRgb erste = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if (zeile[x] != erste)
                return false;
    }
    return true;
}

} // namespace

Laderaum3DAufnahme::Laderaum3DAufnahme() {
    // Windows and OpenGL contexts need a QGuiApplication, so without one no device is even
    // constructed.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Kept local until the setup succeeds; a half-built device is destroyed here and bereit stays
    // false.
    auto geraet = std::make_unique<Geraet>();
    if (geraet->einrichten())
        geraet_ = std::move(geraet);
}

Laderaum3DAufnahme::~Laderaum3DAufnahme() = default;

bool Laderaum3DAufnahme::bereit() const {
    return geraet_ != nullptr;
}

std::optional<QImage> Laderaum3DAufnahme::aufnehmen(const Laderaum3D& bild, QSize groesse) {
    if (!geraet_ || groesse.isEmpty())
        return std::nullopt;
    auto& g = *geraet_;
    if (!g.kontext.makeCurrent(&g.flaeche))
        return std::nullopt;
    g.texturFuer(groesse);
    g.fenster.resize(groesse);
    g.ansicht->setSize(groesse);
    g.ansicht->setProperty("bild", QVariant::fromValue(bild));
    g.ansicht->setProperty("blick", text(bild.blick));
    g.ansicht->setProperty("blickZaehler", static_cast<int>(bild.blickZaehler));
    // Off whatever the description says, as the result is a still picture.
    g.ansicht->setProperty("schwenken", false);
    // No event loop drives this window, so each frame is stepped by hand; sync and render must lie
    // between beginFrame and endFrame.
    for (int i = 0; i < bilderJeAufnahme; ++i) {
        g.steuerung.polishItems();
        g.steuerung.beginFrame();
        g.steuerung.sync();
        g.steuerung.render();
        g.steuerung.endFrame();
    }
    QImage ergebnis = g.auslesen().convertToFormat(QImage::Format_RGB32);
    g.kontext.doneCurrent();
    if (leer(ergebnis))
        return std::nullopt;
    return ergebnis;
}

} // namespace TovaroApp
