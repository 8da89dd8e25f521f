import Phaser from 'phaser';
import { addNineSlicePicture } from './nineSlicePicture';

export interface BoxProps {
  cX: number;
  cY: number;
  width: number;
  height: number;
  x1: number;
  y1: number;
  topY: number;
  bottomY: number;
  leftX: number;
  rightX: number;
}

/** A rectangular frame at a centre point; each style setter replaces the previous style. */
export class BoxPanel extends Phaser.GameObjects.Container {
  readonly props: BoxProps;
  private styleObject?: Phaser.GameObjects.GameObject;

  constructor(scene: Phaser.Scene, cX: number, cY: number, width: number, height: number) {
    super(scene, cX, cY);
    const x1 = cX - Math.floor(width / 2);
    const y1 = cY - Math.floor(height / 2);
    this.props = {
      cX, cY, width, height, x1, y1,
      topY: y1, bottomY: y1 + height, leftX: x1, rightX: x1 + width,
    };
    this.setSize(width, height);
    scene.add.existing(this);
  }

  setNineSlice(texture: string, frame: string, left: number, right: number, top: number, bottom: number): this {
    const { width, height } = this.props;
    return this.setStyleObject(
      addNineSlicePicture(this.scene, 0, 0, texture, frame, width, height, left, right, top, bottom),
    );
  }

  setRect({ radius = 0, fillColor = 0xffffff, strokeWidth, strokeColor }: {
    radius?: number; fillColor?: number; strokeWidth?: number; strokeColor?: number;
  }): this {
    const { width, height } = this.props;
    const g = this.scene.add.graphics();
    g.fillStyle(fillColor, 1);
    if (radius > 0) g.fillRoundedRect(-width / 2, -height / 2, width, height, radius);
    else g.fillRect(-width / 2, -height / 2, width, height);
    if (strokeWidth !== undefined && strokeColor !== undefined) {
      g.lineStyle(strokeWidth, strokeColor, 1);
      if (radius > 0) g.strokeRoundedRect(-width / 2, -height / 2, width, height, radius);
      else g.strokeRect(-width / 2, -height / 2, width, height);
    }
    return this.setStyleObject(g);
  }

  setGradient({ radius = 0, fillColors, strokeWidth, strokeColor }: {
    radius?: number;
    /** Top-left, top-right, bottom-left, bottom-right. */
    fillColors: [number, number, number, number];
    strokeWidth?: number;
    strokeColor?: number;
  }): this {
    const { width, height } = this.props;
    const g = this.scene.add.graphics();
    g.fillGradientStyle(fillColors[0], fillColors[1], fillColors[2], fillColors[3], 1);
    g.fillRect(-width / 2, -height / 2, width, height);
    if (radius > 0) {
      const shape = this.scene.make.graphics({}, false);
      shape.fillStyle(0xffffff, 1);
      shape.fillRoundedRect(this.x - width / 2, this.y - height / 2, width, height, radius);
      g.setMask(shape.createGeometryMask());
    }
    if (strokeWidth !== undefined && strokeColor !== undefined) {
      g.lineStyle(strokeWidth, strokeColor, 1);
      if (radius > 0) g.strokeRoundedRect(-width / 2, -height / 2, width, height, radius);
      else g.strokeRect(-width / 2, -height / 2, width, height);
    }
    return this.setStyleObject(g);
  }

  clearStyle(): this {
    this.styleObject?.destroy();
    this.styleObject = undefined;
    return this;
  }

  private setStyleObject(object: Phaser.GameObjects.GameObject): this {
    this.clearStyle();
    this.addAt(object, 0);
    this.styleObject = object;
    return this;
  }
}
