// The outline of every piece is drawn on its faces: a pixel within about one pixel of a face's edge takes
// the edge colour. Distances are measured in pixels through the screen-space change of the position on
// the unit cube, so the line stays one pixel wide at every size and zoom.
VARYING vec3 farbe;
VARYING vec3 ort;
VARYING vec3 flaeche;

void MAIN()
{
    vec3 abstand = (0.5 - abs(ort)) / max(fwidth(ort), vec3(1e-6)) + flaeche * 1e6;
    float kante = 1.0 - clamp(min(abstand.x, min(abstand.y, abstand.z)) - 0.25, 0.0, 1.0);
    FRAGCOLOR = vec4(mix(farbe, kantenFarbe.rgb, kantenFarbe.a * kante), 1.0);
}
