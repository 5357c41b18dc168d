object PlatformMenusForm: TPlatformMenusForm
  Left = 0
  Top = 0
  Width = 640
  Height = 480
  Caption = 'Velmora platform controls: menus and more'
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  Position = poScreenCenter
  OnCreate = FormCreate
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
        OnClick = OpenClick
      end
      object SaveAs1: TMenuItem
        Caption = 'Save &As...'
        ShortCut = 16467
        OnClick = SaveClick
      end
      object OpenPicture1: TMenuItem
        Caption = 'Open &picture...'
        OnClick = PictureClick
      end
      object SelectFolder1: TMenuItem
        Caption = 'Select &folder...'
        OnClick = FolderClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Close1: TMenuItem
        Caption = '&Close'
        OnClick = CloseClick
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object FlatButtons1: TMenuItem
        Caption = '&Flat buttons'
        AutoCheck = True
        Checked = True
        OnClick = FlatClick
      end
      object TabPosition1: TMenuItem
        Caption = '&Tabs of the pages'
        object TabsTop1: TMenuItem
          Caption = '&Top'
          Checked = True
          GroupIndex = 1
          RadioItem = True
          OnClick = TabPositionClick
        end
        object TabsBottom1: TMenuItem
          Caption = '&Bottom'
          GroupIndex = 1
          RadioItem = True
          OnClick = TabPositionClick
        end
        object TabsLeft1: TMenuItem
          Caption = '&Left'
          GroupIndex = 1
          RadioItem = True
          OnClick = TabPositionClick
        end
        object TabsRight1: TMenuItem
          Caption = '&Right'
          GroupIndex = 1
          RadioItem = True
          OnClick = TabPositionClick
        end
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object About1: TMenuItem
        Caption = '&About'
        Hint = 'About|What this form shows'
        OnClick = MenuClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Copy1: TMenuItem
      Caption = '&Copy'
      ShortCut = 16451
      OnClick = MenuClick
    end
    object Paste1: TMenuItem
      Caption = '&Paste'
      ShortCut = 16470
      OnClick = MenuClick
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object More1: TMenuItem
      Caption = '&More'
      object One1: TMenuItem
        Caption = 'Item &one'
        OnClick = MenuClick
      end
      object Two1: TMenuItem
        Caption = 'Item &two'
        OnClick = MenuClick
      end
    end
  end
  object ToolPanel: TPanel
    Left = 0
    Top = 0
    Width = 632
    Height = 34
    Align = alTop
    BevelOuter = bvNone
    BorderWidth = 2
    object OpenSpeed: TSpeedButton
      Left = 4
      Top = 4
      Width = 56
      Height = 26
      Caption = 'Open'
      Flat = True
      OnClick = OpenClick
    end
    object SaveSpeed: TSpeedButton
      Left = 62
      Top = 4
      Width = 56
      Height = 26
      Caption = 'Save'
      Flat = True
      OnClick = SaveClick
    end
    object LeftSpeed: TSpeedButton
      Left = 130
      Top = 4
      Width = 30
      Height = 26
      Caption = 'L'
      Down = True
      Flat = True
      GroupIndex = 1
    end
    object CenterSpeed: TSpeedButton
      Left = 160
      Top = 4
      Width = 30
      Height = 26
      Caption = 'C'
      Flat = True
      GroupIndex = 1
    end
    object RightSpeed: TSpeedButton
      Left = 190
      Top = 4
      Width = 30
      Height = 26
      Caption = 'R'
      Flat = True
      GroupIndex = 1
    end
    object RepeatSpeed: TSpeedButton
      Left = 232
      Top = 4
      Width = 72
      Height = 26
      Caption = 'Hold +1'
      Flat = True
      Repeating = True
      OnClick = RepeatClick
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 423
    Width = 632
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 260
      end
      item
        Alignment = taCenter
        Text = 'Position 40'
        Width = 140
      end
      item
        Alignment = taRightJustify
        Text = 'Velmora'
        Width = 50
      end>
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 34
    Width = 632
    Height = 389
    ActivePage = TabsSheet
    Align = alClient
    TabOrder = 0
    OnChange = PageChange
    object TabsSheet: TTabSheet
      Caption = 'Tabs'
      object TopTabs: TTabControl
        Left = 8
        Top = 8
        Width = 290
        Height = 150
        Tabs.Strings = (
          'North'
          'Upper'
          'Above')
        TabIndex = 0
      end
      object BottomTabs: TTabControl
        Left = 312
        Top = 8
        Width = 290
        Height = 150
        TabPosition = tpBottom
        Tabs.Strings = (
          'South'
          'Lower'
          'Below')
        TabIndex = 1
      end
      object LeftTabs: TTabControl
        Left = 8
        Top = 170
        Width = 290
        Height = 170
        TabPosition = tpLeft
        Tabs.Strings = (
          'West'
          'Port')
        TabIndex = 0
      end
      object RightTabs: TTabControl
        Left = 312
        Top = 170
        Width = 290
        Height = 170
        TabPosition = tpRight
        Tabs.Strings = (
          'East'
          'Starboard')
        TabIndex = 0
      end
    end
    object TrackSheet: TTabSheet
      Caption = 'Track bar'
      object TrackBar1: TTrackBar
        Left = 16
        Top = 24
        Width = 360
        Height = 45
        Max = 100
        PageSize = 10
        Frequency = 10
        Position = 40
        SelStart = 20
        SelEnd = 60
        OnChange = TrackChange
      end
      object TrackBar2: TTrackBar
        Left = 400
        Top = 16
        Width = 45
        Height = 300
        Orientation = trVertical
        Max = 20
        TickMarks = tmBoth
        Position = 5
      end
      object TrackLabel: TLabel
        Left = 16
        Top = 84
        Caption = 'Drag the thumb, click the channel, or use the arrow keys.'
      end
    end
    object PanelsSheet: TTabSheet
      Caption = 'Panels'
      object OuterPanel: TPanel
        Left = 16
        Top = 16
        Width = 400
        Height = 200
        BevelInner = bvLowered
        BevelWidth = 2
        BorderWidth = 4
        Caption = 'Raised outside, lowered inside'
        object InnerPanel: TPanel
          Left = 10
          Top = 10
          Width = 120
          Height = 60
          Align = alLeft
          BevelOuter = bvLowered
          Caption = 'Aligned left'
        end
      end
    end
    object DialogsSheet: TTabSheet
      Caption = 'Dialogs'
      object OpenButton: TButton
        Left = 16
        Top = 16
        Width = 140
        Height = 25
        Caption = '&Open a file...'
        OnClick = OpenClick
      end
      object SaveButton: TButton
        Left = 16
        Top = 50
        Width = 140
        Height = 25
        Caption = '&Save a file...'
        OnClick = SaveClick
      end
      object PictureButton: TButton
        Left = 16
        Top = 84
        Width = 140
        Height = 25
        Caption = 'Open a &picture...'
        OnClick = PictureClick
      end
      object FolderButton: TButton
        Left = 16
        Top = 118
        Width = 140
        Height = 25
        Caption = 'Select a &folder...'
        OnClick = FolderClick
      end
      object ChosenLabel: TLabel
        Left = 176
        Top = 20
        Caption = 'Nothing chosen yet.'
      end
    end
  end
end
